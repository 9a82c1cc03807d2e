#pragma once

#include <optional>

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

// Puts the live virtual camera of highest priority (VirtualCameraBase::HighestLive) on the real
// Camera of its own object, late in every frame: the brain's object takes the view's world pose
// and its Camera the view's field of view. When the shown virtual camera changes, the brain cuts
// (blendTime 0) or blends from the pose it last showed to the new camera's live view over
// `blendTime` seconds (position and field of view linearly, rotation spherically). With no live
// virtual camera it keeps its last pose.
//
// The brain owns nothing; the scene owns it, its Camera and the virtual cameras. It does nothing
// while disabled or inactive (a state machine switches brains by their objects).
class CameraBrain : public Component {
public:
    float blendTime = 0.0f;  // seconds; 0 cuts

    // The Camera on the brain's object (null when it has none).
    Camera* OutputCamera() const;
    // The virtual camera shown now, null before the first frame or when none is live.
    VirtualCameraBase* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }

    void LateUpdate() override;
    // What LateUpdate does, for a given frame time.
    void ManualUpdate(float deltaTime);

private:
    struct Blend {
        CameraPose from;
        float elapsed = 0.0f;
    };

    void Apply(const CameraPose& pose);

    Ref<VirtualCameraBase> active_;
    std::optional<Blend> blend_;
    CameraPose shown_;
    bool showedAny_ = false;
};

}  // namespace engine
