/*
 * Turns an interactable's wrapper in fixed steps from sideways pointer movement and sends the
 * result once, on release. A press stores the reference position and marks the controller as
 * interacting, drags compare against that reference, and the release clears the mark and disables
 * the handle. The pointer handlers do nothing on a head-mounted display or when Controller finds
 * no usable controller.
 */
#include "stage/interactables/RotationController.h"

#include <cmath>

#include "collaboration/NetworkDirector.h"
#include "engine/loop/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "stage/interactables/FurnitureController.h"

namespace velmora {
namespace {

bool OnHeadMountedDisplay() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

}  // namespace

void RotationController::Start() {
    if (!furnitreController)
        furnitreController = GetComponent<FurnitureController>();
}

// Looks the controller up on demand, so a handler also works when Start has not found one. An
// inert controller counts as none, which blocks every handler that asks here.
FurnitureController* RotationController::Controller() {
    if (!furnitreController)
        furnitreController = GetComponent<FurnitureController>();
    FurnitureController* controller = furnitreController.Get();
    return controller && !controller->inert ? controller : nullptr;
}

void RotationController::OnPointerDown(engine::PointerEventData& eventData) {
    FurnitureController* controller = Controller();
    if (!controller || OnHeadMountedDisplay())
        return;
    InitialPos = engine::Vector3(eventData.position, 0.0f);
    controller->SetInteracting(true);
}

void RotationController::OnDrag(engine::PointerEventData& eventData) {
    FurnitureController* controller = Controller();
    engine::SceneObject* wrapper = controller ? controller->Wrapper() : nullptr;
    if (!wrapper || OnHeadMountedDisplay())
        return;
    const float moved = eventData.position.x - InitialPos.x;
    if (std::fabs(moved) <= kStepPixels)
        return;
    // The reference moves with each step, so the next one needs a fresh movement beyond the
    // threshold. With the reference at 100, a pointer at 104 does nothing; at 106 it turns the
    // wrapper by -45 degrees and 106 becomes the reference. One event gives one step, however far
    // the pointer jumped.
    lastThreshold = moved;
    InitialPos = engine::Vector3(eventData.position, 0.0f);
    const float degrees = lastThreshold > 0.0f ? -RotationFactor : RotationFactor;
    wrapper->transform().SetRotation(wrapper->transform().rotation() *
                                     engine::AngleAxis(degrees, engine::kUp));
}

void RotationController::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    FurnitureController* controller = Controller();
    if (!controller || OnHeadMountedDisplay())
        return;
    // A missing wrapper skips only the network move; the interaction still ends and the handle is
    // still disabled.
    if (engine::SceneObject* wrapper = controller->Wrapper()) {
        if (NetworkDirector* director = NetworkDirector::Instance())
            director->NetworkMoveFurniture(controller->id, wrapper->transform().localPosition(),
                                           wrapper->transform().localRotation());
    }
    controller->SetInteracting(false);
    SetEnabled(false);
}

void RotationController::Rotate(const engine::Quaternion& rotation) {
    FurnitureController* controller = Controller();
    engine::SceneObject* wrapper = controller ? controller->Wrapper() : nullptr;
    if (!wrapper)
        return;
    const engine::Vector3 euler(lastRotation.x, rotation.y + lastRotation.y, lastRotation.z);
    wrapper->transform().SetRotation(engine::Euler(euler * RotateSpeed * engine::Time::deltaTime()));
}

}  // namespace velmora
