/*
 * Moves the meeple under the pointer and turns its release into a placement request. A press
 * selects the roaming controller and raises the drag event, mouse drags go through DragTo, and the
 * release runs PuckPlaced before the meeple returns to its local origin. The meeple's own position
 * is thus only a temporary marker; what lasts is the point sent to the network director.
 */
#include "stage/meeples/MeepleHandDraggable.h"

#include "collaboration/NetworkDirector.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "stage/camera/CameraManager.h"
#include "stage/meeples/RoamingMeepleController.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

engine::Camera* ActiveCamera() {
    VelmoraManager* state = VelmoraManager::Instance();
    CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    return cameras ? cameras->currentActiveCamera.Get() : nullptr;
}

bool OnHeadMountedDisplay() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

}  // namespace

void MeepleHandDraggable::Start() {
    if (!HostTransform)
        HostTransform = gameObject();
}

void MeepleHandDraggable::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (OnHeadMountedDisplay())
        return;
    if (auto* controller = GetComponent<RoamingMeepleController>())
        controller->IsSelected = true;
    if (EventManager* hub = EventManager::Instance())
        hub->OnMeepleDragInvoke();
}

void MeepleHandDraggable::OnMouseDrag() {
    if (OnHeadMountedDisplay() || !isActiveAndEnabled())
        return;
    // The mouse hook carries no event data, so the pointer position is read from the input state.
    DragTo(engine::Input::mousePosition());
}

// Colliders on child objects count as the meeple's own too. A hit whose collider is gone does not,
// so DragTo may still follow its point.
bool MeepleHandDraggable::IsOwnCollider(const engine::RaycastHit& hit) const {
    const engine::Collider* collider = hit.collider.Get();
    return collider &&
           (&collider->gameObject() == &gameObject() || collider->gameObject().IsChildOf(gameObject()));
}

void MeepleHandDraggable::DragTo(const engine::Vector2& screenPosition) {
    const engine::Camera* camera = ActiveCamera();
    if (!camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPosition, 0.0f));
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(ray.origin, ray.direction, kRayLength, engine::Physics::kAllLayers)) {
        // The ray usually meets the dragged meeple itself; without this skip it would follow its
        // own surface instead of what lies behind it.
        if (IsOwnCollider(hit))
            continue;
        // Only x and z follow the hit. A meeple at height 1.2 with a hit at (3, 0.9, 5) moves to
        // (3, 1.2, 5).
        transform().SetPosition(engine::Vector3(hit.point.x, transform().position().y, hit.point.z));
        return;
    }
}

void MeepleHandDraggable::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (OnHeadMountedDisplay())
        return;
    if (EventManager* hub = EventManager::Instance())
        hub->OnTouchInvoke();
    // Must run before the position is reset below, because the ray starts from where the meeple
    // was dropped.
    PuckPlaced();
    engine::Log::Info("i am second");
    // The reset is local, so the meeple returns to its parent's origin, whether or not a placement
    // was sent.
    transform().SetLocalPosition(engine::Vector3(0.0f));
    VelmoraManager* state = VelmoraManager::Instance();
    if (state && state->playspaceManager)
        state->playspaceManager->StopNextRaiseEvent = false;
    if (auto* controller = GetComponent<RoamingMeepleController>())
        controller->IsSelected = false;
}

void MeepleHandDraggable::PuckPlaced() {
    const engine::SceneObject& foot =
        gameObject().childCount() > 0 ? *gameObject().GetChild(0) : gameObject();
    // The ray follows the meeple's forward axis, not world down, so the model has to be oriented
    // with that axis towards the surface. It starts at the first child, or at the meeple itself
    // when it has no children.
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(foot.transform().position(), transform().forward(), kRayLength, floorLayer);
    if (!hit)
        return;
    engine::Log::Info("i am first");
    // The target takes x and z from the hit but the height from the meeple, not from the surface.
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->RemoteMeeplePlaced(engine::Vector3(hit->point.x, transform().position().y, hit->point.z));
}

// The pivot lies 0.2 below the camera along world y and 0.2 behind it along its view. A camera at
// (0, 1.6, 0) with forward (0, 0, 1) gives (0, 1.4, -0.2).
engine::Vector3 MeepleHandDraggable::GetHandPivotPosition(const engine::Transform& camera) {
    return camera.position() + engine::Vector3(0.0f, -0.2f, 0.0f) - 0.2f * camera.forward();
}

void MeepleHandDraggable::OnFocusEnter() {
    if (IsDraggingEnabled)
        isGazed = true;
}

void MeepleHandDraggable::OnFocusExit() {
    if (IsDraggingEnabled)
        isGazed = false;
}

}  // namespace velmora
