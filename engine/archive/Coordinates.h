#pragma once

#include <tiny_gltf.h>

#include "engine/math/Math.h"

namespace engine::archive_detail {

// glTF is right-handed and the engine left-handed; mirroring X turns one into the other.
inline Vector3 ToEngineVector(float x, float y, float z) {
    return {-x, y, z};
}

// A glTF rotation (x, y, z, w) mirrored the same way, normalised; a zero rotation reads as none.
Quaternion ToEngineRotation(float x, float y, float z, float w);
// The same without normalising, for spline tangents.
inline Quaternion ToEngineRotationTangent(float x, float y, float z, float w) {
    return Quaternion(w, x, -y, -z);
}

struct NodePose {
    Vector3 position{0.0f};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1.0f};
};

// A node's local pose in engine space, from its matrix when it has one, else from its
// translation, rotation and scale.
NodePose ReadPose(const tinygltf::Node& node);

}  // namespace engine::archive_detail
