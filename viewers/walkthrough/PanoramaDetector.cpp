/*
 * Compares the active camera with the last grid point every frame and asks the manager for one
 * step when the camera has gone too far. The reference point starts at the camera when a space
 * loads; after that the manager moves it through SetPreviousPosition, during a step and when free
 * look begins. The two camera queries at the top are shared with the manager.
 */
#include "viewers/walkthrough/PanoramaDetector.h"

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "stage/camera/CameraManager.h"
#include "viewers/walkthrough/PanoramaAngleDirection.h"
#include "viewers/walkthrough/PanoramaManager.h"
#include "viewers/walkthrough/WalkText.h"

namespace velmora {

// Each link from the state to the camera may be missing; the result is then empty, not the origin,
// so callers can tell the cases apart.
std::optional<engine::Vector3> ActiveCameraPosition() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    const engine::Camera* camera = rig ? rig->currentActiveCamera.Get() : nullptr;
    if (!camera)
        return std::nullopt;
    return camera->transform().position();
}

bool InFreeLookMode() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    return rig && rig->cameraMode == CameraMode::FreeLookMode;
}

void PanoramaDetector::OnEnable() {
    Listen(true);
}

void PanoramaDetector::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void PanoramaDetector::Listen(bool on) {
    if (EventManager* hub = EventManager::Instance())
        hub->OnSpaceLoadComplete.Subscribe({this, &PanoramaDetector::OnSpaceLoadComplete}, on);
}

void PanoramaDetector::OnSpaceLoadComplete(const SpaceAssetData&) {
    if (const std::optional<engine::Vector3> camera = ActiveCameraPosition())
        previousPosition_ = *camera;
}

void PanoramaDetector::Update() {
    PanoramaManager* manager = PanoramaManager::Instance();
    const std::optional<engine::Vector3> camera = ActiveCameraPosition();
    if (!manager || !camera || !InFreeLookMode())
        return;
    const float distance = glm::distance(previousPosition_, *camera);
    // Written as a negated comparison so that a distance that is not a number also takes no step.
    if (!(distance > manager->DetectionRadius()))
        return;
    const PanoramaAngleDirection direction = DirectionOf(*camera - previousPosition_);
    engine::Log::Info("Moved towards " + ToString(direction) + ". From: " + WalkText(previousPosition_) +
                      " To: " + WalkText(*camera) + ". Distance: " + WalkText(distance));
    // The manager sets previousPosition_ to the new grid point, not to the camera, so the offset
    // between them does not build up over many steps. A camera still beyond the radius from that
    // point steps again in the next frame.
    manager->LoadPanorama(direction);
}

}  // namespace velmora
