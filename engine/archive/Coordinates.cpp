/*
 * Turns glTF node transforms into engine poses, mirrored along X. ReadPose takes either the
 * matrix, through FromMatrix, or the separate fields, and both routes normalise rotations in
 * ToEngineRotation.
 */
#include "engine/archive/Coordinates.h"

#include "engine/archive/GltfAccessor.h"

namespace engine::archive_detail {
namespace {

// Absent fields are empty arrays in tinygltf, so each missing component takes its fallback.
float At(const std::vector<double>& values, std::size_t index, float fallback) {
    return index < values.size() ? ToFloat(values[index]) : fallback;
}

// Splits a column-major affine matrix into translation, rotation and scale (shear is lost).
NodePose FromMatrix(const std::vector<double>& m) {
    const Vector3 translation(ToFloat(m[12]), ToFloat(m[13]), ToFloat(m[14]));
    Vector3 columns[3];
    Vector3 scale;
    for (int c = 0; c < 3; ++c) {
        columns[c] = Vector3(ToFloat(m[4 * c]), ToFloat(m[4 * c + 1]), ToFloat(m[4 * c + 2]));
        scale[c] = glm::length(columns[c]);
    }
    // A negative determinant means a mirrored basis, which no quaternion can express. Negating one
    // scale factor moves the mirroring into the scale and leaves a pure rotation below.
    if (glm::dot(glm::cross(columns[0], columns[1]), columns[2]) < 0.0f)
        scale.x = -scale.x;

    NodePose pose;
    pose.position = ToEngineVector(translation.x, translation.y, translation.z);
    pose.scale = scale;
    // A zero or non-finite scale would spoil the divisions, so the rotation then stays identity.
    if (std::isfinite(scale.x * scale.y * scale.z) && scale.x * scale.y * scale.z != 0.0f) {
        const glm::mat3 basis(columns[0] / scale.x, columns[1] / scale.y, columns[2] / scale.z);
        const Quaternion q = glm::quat_cast(basis);
        pose.rotation = ToEngineRotation(q.x, q.y, q.z, q.w);
    }
    return pose;
}

}  // namespace

Quaternion ToEngineRotation(float x, float y, float z, float w) {
    const Quaternion q = ToEngineRotationTangent(x, y, z, w);
    const float length = glm::length(q);
    // Written as a negated comparison so that a NaN length is caught too.
    if (!(length > 1e-6f) || !std::isfinite(length))
        return IdentityRotation();
    return q / length;
}

NodePose ReadPose(const tinygltf::Node& node) {
    if (node.matrix.size() == 16)
        return FromMatrix(node.matrix);
    NodePose pose;
    const auto& t = node.translation;
    pose.position = ToEngineVector(At(t, 0, 0.0f), At(t, 1, 0.0f), At(t, 2, 0.0f));
    const auto& r = node.rotation;
    if (r.size() == 4)
        pose.rotation = ToEngineRotation(At(r, 0, 0.0f), At(r, 1, 0.0f), At(r, 2, 0.0f), At(r, 3, 1.0f));
    const auto& s = node.scale;
    pose.scale = Vector3(At(s, 0, 1.0f), At(s, 1, 1.0f), At(s, 2, 1.0f));
    return pose;
}

}  // namespace engine::archive_detail
