#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace velmora {

// Late in every frame turns its object to look along the line from the main camera to the
// object, then by `rotationOffset`; with `forceToWorldUp` only the yaw of that is kept, with
// `forceCameraUp` the camera's up is used instead of the world's. Without a main camera it does
// nothing.
class FaceCamera : public engine::Component {
public:
    engine::Vector3 rotationOffset{0.0f};  // Euler degrees
    bool forceToWorldUp = false;
    bool forceCameraUp = false;

    void LateUpdate() override;
};

}  // namespace velmora
