#pragma once

#include <string_view>

#include "engine/cameras/VirtualCameraBase.h"

namespace engine {

// A single virtual camera. With `follow` set and `followsTarget` on, it stands at the follow
// target's world position plus `followOffset`; otherwise its transform stays where scripts put
// it (the follow target is then only read by them, e.g. as an orbit centre). With `lookAt` set
// it turns to face that target with world up; otherwise it keeps its rotation.
class VirtualCamera : public VirtualCameraBase {
public:
    bool followsTarget = false;
    Vector3 followOffset{0.0f, 0.0f, -10.0f};

    std::string_view typeName() const override { return "VirtualCamera"; }
    CameraPose UpdatePose(float deltaTime) override;
};

}  // namespace engine
