/*
 * Scales an object by its distance to the active camera and keeps a touch sphere in proportion.
 * Init supplies the sphere and its base radius, orientation events replace the factor, and
 * UpdateScale reads both on the next frame.
 */
#include "training/scaling/ScaleWithDistance.h"

#include <glm/common.hpp>

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "stage/camera/CameraManager.h"

namespace velmora {

void ScaleWithDistance::Init(engine::SphereCollider& sphere) {
    // Init belongs before scaling starts: the radius read here is the base that UpdateScale
    // multiplies, so an already scaled one would compound.
    sphereCollider = sphere;
    colliderInitialRadius = sphere.radius;
}

void ScaleWithDistance::UpdateScale() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    const engine::Camera* camera = rig ? rig->currentActiveCamera.Get() : nullptr;
    if (!camera)
        return;
    const float distance = glm::distance(camera->transform().position(), transform().position());
    if (distance >= maxDistance)
        return;
    // With the defaults and factor 10, a camera 4 units away gives 4 / 20 * 10 = 2; at 1 unit the
    // 0.5 is raised to minScale 1, and from 10 units on maxScale 5 holds.
    const engine::Vector3 scale = initialScale * (distance / maxDistance) * scaleFactor;
    transform().SetLocalScale(glm::clamp(scale, engine::Vector3(minScale), engine::Vector3(maxScale)));
    // Uses the clamped scale, not the raw one, so the touch area matches what is shown.
    if (engine::SphereCollider* sphere = sphereCollider.Get())
        sphere->radius = colliderInitialRadius * transform().localScale().x;
}

void ScaleWithDistance::OnDeviceOrientationChanged(engine::DeviceOrientation deviceOrientation) {
    switch (deviceOrientation) {
        case engine::DeviceOrientation::Portrait:
        case engine::DeviceOrientation::PortraitUpsideDown:
            scaleFactor = kPortraitFactor;
            break;
        case engine::DeviceOrientation::LandscapeLeft:
        case engine::DeviceOrientation::LandscapeRight:
            scaleFactor = kLandscapeFactor;
            break;
        default:
            break;  // unknown, face up and face down keep the factor
    }
}

void ScaleWithDistance::Listen(bool on) {
    if (EventManager* hub = EventManager::Instance())
        hub->OnOrientationChange.Subscribe({this, &ScaleWithDistance::OnDeviceOrientationChanged}, on);
}

}  // namespace velmora
