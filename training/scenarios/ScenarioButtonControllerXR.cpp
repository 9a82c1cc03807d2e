/*
 * Drives the 3D scenario button on top of the shared gaze behaviour. A selection first updates the
 * space buttons, then this button's own look, and finally asks the director for the space. The
 * onoff flag set on selection keeps the outline when focus leaves, until LoseSelection clears it.
 */
#include "training/scenarios/ScenarioButtonControllerXR.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "stage/interactables/TargetManager.h"
#include "ui/buttons/ButtonController.h"
#include "ui/buttons/GazeLook.h"

namespace velmora {

void ScenarioButtonControllerXR::Start() {
    GazeButton::Start();
}

// The click animation waits, paused, for a selection; a button without click effects or a
// disabled one has none.
void ScenarioButtonControllerXR::OnLooksTaken() {
    if (engine::TimelinePlayer* animation = clickAnimation.Get())
        animation->Pause();
    // Dropping the reference after the pause turns the later animation steps into no-ops, as each
    // one checks it.
    if (!useClickFX || !isEnabled)
        clickAnimation = nullptr;
}

void ScenarioButtonControllerXR::SetButtonTexture(const engine::TexturePtr& texture) {
    // Before Start the icon's material is not yet its own: make it so, Start keeps this copy's texture.
    engine::MaterialPtr material = iconMaterial ? iconMaterial : buttons_detail::OwnMaterial(iconMesh.Get());
    if (material)
        material->SetTexture("_MainTex", texture);
}

void ScenarioButtonControllerXR::Press() {
    // The selection runs directly here, so Press requests the load even when isClickEventEnabled
    // is false; that flag holds back only the click part that follows.
    OnSelectEvent();
    OnInputClicked();
}

void ScenarioButtonControllerXR::OnInputClicked() {
    if (!isClickEventEnabled)
        return;
    StartSelection();
    // Rewinds the animation so that it shows from its beginning.
    if (engine::TimelinePlayer* animation = clickAnimation.Get())
        animation->SetTime(0.0f);
}

void ScenarioButtonControllerXR::OnSelectEvent() {
    SetOtherButtonUnselected();
    SelectButton();
    SetSelectedState();
    RequestScenarioLoad();
}

void ScenarioButtonControllerXR::SelectButton() {
    // Without click effects or a renderer neither isSelected nor onoff is set, so the outline is
    // not held once focus leaves.
    if (!useClickFX || !thisRend)
        return;
    isSelected = true;
    buttons_detail::SetColor(thisRend->material(), "_EmissionColor", hoverColor);
    if (engine::TimelinePlayer* animation = clickAnimation.Get())
        animation->Play();
    onoff = true;
}

void ScenarioButtonControllerXR::SetSelectedState() {
    SetOutlineShown(true);
}

void ScenarioButtonControllerXR::LoseSelection() {
    ShowDeselected();
    onoff = false;
}

void ScenarioButtonControllerXR::SetOtherButtonUnselected() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets)
        return;
    // Loops over a copy, so a button that changes the shared list while being selected or
    // deselected cannot invalidate the iteration.
    const std::vector<engine::Ref<engine::SceneObject>> buttons = targets->allSpaceButtons;
    for (const engine::Ref<engine::SceneObject>& object : buttons) {
        auto* controller = object ? object->GetComponentInChildren<ButtonController>(true) : nullptr;
        if (!controller)
            continue;
        // With spaceId 7 and buttons for spaces 5, 7 and 9, only the one for 7 is selected; a
        // controller without a space is deselected too.
        if (controller->Space() && controller->Space()->Id() == spaceId)
            controller->SelectButton();
        else
            controller->LoseSelection();
    }
}

void ScenarioButtonControllerXR::OnMouseEnter() {
    // With a head-mounted display active the mouse is ignored, so it cannot compete with the gaze
    // for focus.
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusEnter();
}

void ScenarioButtonControllerXR::OnMouseExit() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusExit();
}

void ScenarioButtonControllerXR::OnMouseDown() {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnInputClicked();
}

}  // namespace velmora
