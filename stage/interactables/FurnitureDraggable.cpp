/*
 * Drags furniture by moving its wrapper, over the floor at constant height or along a wall.
 * OnPointerDown records the depth, yaw and starting position that OnDrag relies on for the whole
 * drag. A wall object hangs under the real-scale model while dragged, and OnPointerUp returns it
 * to its wall before sending the final pose to the director. Each release also disables the
 * component, so it must be enabled again for the next drag.
 */
#include "stage/interactables/FurnitureDraggable.h"

#include <cmath>

#include "collaboration/NetworkDirector.h"
#include "core/platform/Constants.h"
#include "core/state/VelmoraManager.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

engine::Camera* ActiveCamera() {
    VelmoraManager* state = VelmoraManager::Instance();
    CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    return cameras ? cameras->currentActiveCamera.Get() : nullptr;
}

engine::SceneObject* CurrentRealscale() {
    VelmoraManager* state = VelmoraManager::Instance();
    PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    return playspace ? playspace->CurrentRealSizeModel() : nullptr;
}

bool OnHeadMountedDisplay() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

// The UI's selected object is a UI element: a drag over the interface moves nothing.
bool UiSelected() {
    const engine::EventSystem* events = engine::EventSystem::Instance();
    const engine::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected && selected->GetComponent<engine::RectTransform>();
}

// Within tolerance of a whole angle, on the circle.
bool Near(float angle, float target, float tolerance) {
    // Measures the shorter way round, so -90 matches 270: the difference of 360 reduces to 0.
    // Likewise a difference of 350 counts as 10.
    const float difference = std::fmod(std::fabs(angle - target), 360.0f);
    return std::min(difference, 360.0f - difference) <= tolerance;
}

}  // namespace

// At these yaws the object's forward axis lies along x rather than z, which tells DragOnWall which
// coordinate to hold.
bool FurnitureDraggable::FacesAlongX(float angle) {
    return Near(angle, 90.0f, kRightAngleTolerance) || Near(angle, 270.0f, kRightAngleTolerance);
}

void FurnitureDraggable::Start() {
    if (!HostTransform)
        HostTransform = gameObject();
    if (!dollhouseTemplate)
        dollhouseTemplate = gameObject();
    if (!furnitreController)
        furnitreController = GetComponent<FurnitureController>();
    // Wall objects probe the wall layer only; other types keep the mask they already have.
    if (furnitreController && furnitreController->objectType == ObjectType::OnWall)
        layerMask = engine::Layers::Mask(Layer::WALL_LAYER);
}

// Runs Start itself when the controller is not yet known, so an early pointer event still finds
// the references and layer mask set. Without any controller the copy takes no drag.
bool FurnitureDraggable::Inert() {
    if (!furnitreController)
        Start();
    return !furnitreController || furnitreController->inert;
}

void FurnitureDraggable::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (Inert())
        return;
    if (!OnHeadMountedDisplay()) {
        // The depth at which OnDrag places its target along the pointer ray: an object 5 from the
        // camera with a near plane at 0.3 gives 4.7. Without an active camera the earlier value
        // stays.
        if (const engine::Camera* camera = ActiveCamera())
            distance =
                glm::length(transform().position() - camera->transform().position()) - camera->nearClipPlane;
    }
    yAngle = transform().localEulerAngles().y;
    engine::SceneObject* wrapper = furnitreController->Wrapper();
    if (!wrapper)
        return;
    // The parent changes before initialPosition is read, because DragOnWall compares local
    // positions under the real-scale model. Read earlier, the value would be relative to the wall
    // and the pinned axis would jump.
    if (furnitreController->objectType == ObjectType::OnWall && furnitreController->currentParent) {
        if (engine::SceneObject* realscale = CurrentRealscale())
            wrapper->SetParent(realscale, true);
    }
    initialPosition = wrapper->transform().localPosition();
    furnitreController->SetInteracting(true);
}

void FurnitureDraggable::OnDrag(engine::PointerEventData& eventData) {
    if (Inert() || OnHeadMountedDisplay() || UiSelected())
        return;
    const engine::Camera* camera = ActiveCamera();
    engine::SceneObject* wrapper = furnitreController->Wrapper();
    if (!camera || !wrapper)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(eventData.position, 0.0f));
    const engine::Vector3 point = ray.GetPoint(distance);
    // Used as the share of the gap to cover this frame, so the object eases after the pointer
    // instead of jumping to it.
    const float step = movementSpeed * engine::Time::deltaTime();
    switch (furnitreController->objectType) {
        case ObjectType::OnFloor: {
            // Keeps the object's current height, so floor furniture slides only in x and z.
            const engine::Vector3 target(point.x, transform().position().y, point.z);
            wrapper->transform().SetPosition(engine::Lerp(wrapper->transform().position(), target, step));
            break;
        }
        case ObjectType::OnWall:
            // currentParent still names the wall although the wrapper hangs elsewhere during the
            // drag; a wall object that never found its wall does not move.
            if (furnitreController->currentParent)
                DragOnWall(*wrapper, engine::Lerp(wrapper->transform().position(), point, step));
            break;
        case ObjectType::OnTable:
        case ObjectType::None:
            break;
    }
}

// Moves only while the short ray backwards still finds the wall, then pins the axis that points
// into the wall.
void FurnitureDraggable::DragOnWall(engine::SceneObject& wrapper, const engine::Vector3& point) {
    const engine::SceneObject* probe = furnitreController->RaycastPoint();
    if (!probe)
        return;
    // The ray starts at the proposed point, so a miss leaves the wrapper where it was and the drag
    // stops at the wall's edge.
    if (!engine::Physics::Raycast(point, -probe->transform().forward(), kWallProbeLength, layerMask))
        return;
    wrapper.transform().SetPosition(point);
    engine::Vector3 local = wrapper.transform().localPosition();
    // With a yaw of 90 local x is held and z and y follow the pointer; with a yaw of 0 local z is
    // held instead.
    if (FacesAlongX(yAngle))
        local.x = initialPosition.x;
    else
        local.z = initialPosition.z;
    wrapper.transform().SetLocalPosition(local);
}

void FurnitureDraggable::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    if (Inert())
        return;
    engine::SceneObject* wrapper = furnitreController->Wrapper();
    const bool onWall = furnitreController->objectType == ObjectType::OnWall;
    // Must come before the send below, so that the local position sent is relative to the wall and
    // not to the real-scale model.
    if (wrapper && onWall && furnitreController->currentParent)
        wrapper->SetParent(furnitreController->currentParent.Get(), true);
    if (wrapper && !OnHeadMountedDisplay()) {
        if (NetworkDirector* director = NetworkDirector::Instance()) {
            // Wall objects send this node's own rotation, others the wrapper's; the position comes
            // from the wrapper in both cases.
            const engine::Quaternion rotation =
                onWall ? transform().localRotation() : wrapper->transform().localRotation();
            director->NetworkMoveFurniture(furnitreController->id, wrapper->transform().localPosition(),
                                           rotation);
        }
    }
    // Runs on a headset too, where no move is sent from here.
    SetEnabled(false);
    furnitreController->SetInteracting(false);
}

}  // namespace velmora
