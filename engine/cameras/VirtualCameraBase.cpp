/*
 * Keeps one process-wide list of enabled cameras, from which a scene's brain gets its view.
 * Enabling stamps a camera with a rising number and lists it; disabling or destruction takes it
 * out, so HighestLive does not read a destroyed camera.
 */
#include "engine/cameras/VirtualCameraBase.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {
namespace {

// The live cameras of every scene; each removes itself when disabled or destroyed.
std::vector<VirtualCameraBase*>& LiveCameras() {
    static std::vector<VirtualCameraBase*> cameras;
    return cameras;
}

std::uint64_t NextActivation() {
    static std::uint64_t counter = 0;
    return ++counter;
}

}  // namespace

CameraPose VirtualCameraBase::CurrentPose() const {
    return {transform().position(), transform().rotation(), lens.fieldOfView};
}

VirtualCameraBase* VirtualCameraBase::HighestLive(const Scene& scene) {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* camera : LiveCameras()) {
        if (&camera->gameObject().scene() != &scene)
            continue;
        // With priorities 10, 10 and 5 and stamps 1, 2 and 3, the second camera wins: the stamp
        // counts only between equal priorities.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->activationOrder_ > best->activationOrder_)) {
            best = camera;
        }
    }
    return best;
}

void VirtualCameraBase::OnEnable() {
    activationOrder_ = NextActivation();
    LiveCameras().push_back(this);
}

void VirtualCameraBase::OnDisable() {
    Unregister();
}

VirtualCameraBase::~VirtualCameraBase() {
    Unregister();
}

void VirtualCameraBase::Unregister() {
    // Destruction after a disable gets here twice; erasing an absent pointer does nothing.
    std::erase(LiveCameras(), this);
}

void VirtualCameraBase::AimAtLookAt() {
    const SceneObject* target = lookAt.Get();
    if (!target)
        return;
    // A target at the camera's own position gives no direction, so the rotation stays.
    const Vector3 direction = target->transform().position() - transform().position();
    if (glm::dot(direction, direction) > 0.0f)
        transform().SetRotation(LookRotation(direction, kUp));
}

}  // namespace engine
