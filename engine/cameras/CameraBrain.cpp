/*
 * Moves this object and its Camera to the pose of the scene's highest live virtual camera,
 * blending when that camera changes. With none live, the last pose stays.
 */
#include "engine/cameras/CameraBrain.h"

#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

Camera* CameraBrain::OutputCamera() const {
    return GetComponent<Camera>();
}

void CameraBrain::LateUpdate() {
    ManualUpdate(Time::deltaTime());
}

void CameraBrain::ManualUpdate(float deltaTime) {
    VirtualCameraBase* live = VirtualCameraBase::HighestLive(gameObject().scene());
    if (!live)
        return;
    if (live != active_.Get()) {
        // The first camera a brain shows is cut to: there is nothing to blend from.
        blend_.reset();
        // Blends from the pose last shown, not from the old camera, so a switch in the middle of a
        // blend carries on without a jump.
        if (blendTime > 0.0f && showedAny_)
            blend_ = Blend{shown_, 0.0f};
        active_ = live;
    }
    CameraPose pose = live->UpdatePose(deltaTime);
    if (blend_) {
        blend_->elapsed += deltaTime;
        // With a blendTime of 2 s, 0.5 s elapsed gives t = 0.25. The target is the live camera's
        // fresh pose, so the blend follows it while it moves.
        const float t = blend_->elapsed / blendTime;
        if (t >= 1.0f) {
            blend_.reset();
        } else {
            pose = {Lerp(blend_->from.position, pose.position, t),
                    Slerp(blend_->from.rotation, pose.rotation, t),
                    Lerp(blend_->from.fieldOfView, pose.fieldOfView, t)};
        }
    }
    Apply(pose);
}

void CameraBrain::Apply(const CameraPose& pose) {
    shown_ = pose;
    showedAny_ = true;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = OutputCamera())
        camera->fieldOfView = pose.fieldOfView;
}

}  // namespace engine
