/*
 * Binds a space to a 3D button and runs its selection, on top of the gaze behaviour in GazeButton.
 * A click passes the guard in OnInputClicked and starts the selection; OnSelectEvent completes it,
 * updates the looks, requests the space and reopens the guard. `onoff` carries the selected state
 * to the focus-exit check.
 */
#include "ui/buttons/ButtonController.h"

#include "collaboration/NetworkDirector.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "stage/interactables/TargetManager.h"
#include "ui/buttons/GazeLook.h"

namespace velmora {

void ButtonController::OnEnable() {
    SubscribeTextures(true);
}

void ButtonController::OnDisable() {
    SubscribeTextures(false);
}

// ---- Binding ----

void ButtonController::SetSpawnable(SpawnableBase* spawnable) {
    if (auto* bound = dynamic_cast<SpawnableSpace*>(spawnable)) {
        SetSpace(bound);
        return;
    }
    // Null is ignored without a log line and leaves the current binding in place.
    if (spawnable)
        engine::Log::Error("ButtonController only supports Space type.");
}

// ---- Clicks and selection ----

void ButtonController::OnInputClicked() {
    if (!isClickEventEnabled)
        return;
    // Closed before the selection starts, so further clicks are dropped until OnSelectEvent sets
    // the flag again.
    isClickEventEnabled = false;
    StartSelection();
}

void ButtonController::OnSelectEvent() {
    // Deselection comes first because this button may itself be in the registry; run later, it
    // would undo its own selection.
    SetOtherButtonUnselected();
    SelectButton();
    SetSelectedState();
    if (space) {
        if (NetworkDirector* director = NetworkDirector::Instance())
            director->LoadSpace(space->Id(), "");
    }
    isClickEventEnabled = true;
}

void ButtonController::SelectButton() {
    // Without click effects or a renderer, `isSelected` and `onoff` stay unchanged, though
    // SetSelectedState still requests the outline.
    if (!useClickFX || !thisRend)
        return;
    SetOutlineShown(true);
    isSelected = true;
    buttons_detail::SetColor(thisRend->material(), "_EmissionColor", hoverColor);
    onoff = true;
}

void ButtonController::SetSelectedState() {
    SetOutlineShown(true);
}

void ButtonController::LoseSelection() {
    ShowDeselected();
    onoff = false;
}

void ButtonController::SetOtherButtonUnselected() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets)
        return;
    // A copy, so changes to the registry's list during the loop cannot disturb the iteration.
    const std::vector<engine::Ref<engine::SceneObject>> buttons = targets->allSpaceButtons;
    for (const engine::Ref<engine::SceneObject>& button : buttons) {
        if (auto* controller = button ? button->GetComponentInChildren<ButtonController>(true) : nullptr)
            controller->LoseSelection();
    }
}

// ---- Mouse, without a head-mounted display ----

void ButtonController::OnMouseEnter() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusEnter();
}

void ButtonController::OnMouseExit() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusExit();
}

void ButtonController::OnMouseDown() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnInputClicked();
}

}  // namespace velmora
