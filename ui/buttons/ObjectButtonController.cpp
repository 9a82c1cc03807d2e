/*
 * Adds a catalogue object to the shared gaze button. While the component is enabled, the bound
 * object's loaded texture flows through OnObjectTexture into the icon; subscribed_ records whether
 * that link exists, so binding, enabling, disabling and destroying can each call SubscribeTextures
 * in any order. A click runs the inherited delayed task, whose OnSelectEvent sends the spawn or
 * replace request to the director, and AfterSelectEvent raises OnSelect only after that.
 */
#include "ui/buttons/ObjectButtonController.h"

#include <algorithm>

#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/UIManager.h"
#include "ui/buttons/GazeLook.h"

namespace velmora {

// ---- Start and frames ----

void ObjectButtonController::OnLooksTaken() {
    // Paused before the reference may be dropped below, so the timeline of a button without click
    // effects is held as well.
    if (clickAnimation)
        clickAnimation->Pause();
    iconOriginalColor = iconMaterial ? iconMaterial->GetColor("_Color") : buttons_detail::kWhite;
    originalScale = transform().localScale();
    if (!useClickFX || !isEnabled)
        clickAnimation = nullptr;
}

void ObjectButtonController::OnGazeFrame(float progress) {
    const engine::Vector3 scale = transform().localScale();
    // Each frame starts from the scale already reached, so growth runs ahead of a straight blend:
    // toward 1.1 from 1, progress 0.5 gives 1.05 and a following 0.6 gives 1.08. The clamp
    // prevents overshooting once progress passes 1.
    transform().SetLocalScale(scale + (hoverScale * scaleOnHover - scale) * std::clamp(progress, 0.0f, 1.0f));
}

void ObjectButtonController::OnEnable() {
    SubscribeTextures(true);
    LoseSelection();
}

void ObjectButtonController::OnDisable() {
    SubscribeTextures(false);
    LoseSelection();
}

void ObjectButtonController::OnDestroy() {
    SubscribeTextures(false);
}

// ---- Binding ----

void ObjectButtonController::SubscribeTextures(bool on) {
    // A repeated call with the same value does nothing, so OnDestroy after OnDisable does not
    // unsubscribe twice.
    if (!spawnableObject || subscribed_ == on)
        return;
    spawnableObject->OnLoadComplete.Subscribe({this, &ObjectButtonController::OnObjectTexture}, on);
    subscribed_ = on;
}

void ObjectButtonController::SetSpawnableObject(velmora::SpawnableObject* bound) {
    // Must run while spawnableObject still points at the old record, or that record would keep a
    // callback to this button.
    SubscribeTextures(false);
    spawnableObject = bound;
    // A button bound while inactive subscribes later, in OnEnable.
    if (isActiveAndEnabled())
        SubscribeTextures(true);
}

void ObjectButtonController::SetSpawnable(SpawnableBase* spawnable) {
    // A null argument also fails the cast; it writes no error line and leaves the present binding
    // in place.
    if (auto* bound = dynamic_cast<velmora::SpawnableObject*>(spawnable)) {
        SetSpawnableObject(bound);
        return;
    }
    if (spawnable)
        engine::Log::Error("ObjectButtonController only supports SpawnableObject type.");
}

// ---- Clicks and selection ----

void ObjectButtonController::OnInputClicked() {
    StartSelection();
    if (clickAnimation)
        clickAnimation->SetTime(0.0f);
}

void ObjectButtonController::OnSelectEvent() {
    engine::Log::Info("Button Click event in ButtonController");
    LoseSelection();
    NetworkDirector* director = NetworkDirector::Instance();
    VelmoraManager* state = VelmoraManager::Instance();
    const PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
    // Null when any link to it is missing, in which case the click spawns a new object instead of
    // replacing one.
    const FurnitureController* active = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    // With no object bound nothing is requested, yet the menu call at the end is still made.
    if (director && spawnableObject) {
        if (!active) {
            UIManager* ui = UIManager::Instance();
            PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
            // Falls back to the origin when there is no current widget set or it has no menu
            // manager.
            const engine::Vector3 at =
                set && set->menuManager ? set->menuManager->transform().position() : engine::Vector3(0.0f);
            director->SpawnObject(at.x, at.y, at.z, spawnableObject->ObjectId);
        } else {
            director->ReplaceObject(active->id, spawnableObject->ObjectId);
        }
    }
    LoseSelection();
    if (director)
        director->BringUpMenu(-1, 0, 1, -1, -1);
}

void ObjectButtonController::SelectButton() {
    if (!useClickFX)
        return;
    isSelected = true;
    buttons_detail::SetColor(thisRend ? thisRend->material() : nullptr, "_EmissionColor", hoverColor);
    if (clickAnimation)
        clickAnimation->Play();
}

// Marks the button selected without the click animation and regardless of useClickFX, unlike
// SelectButton.
void ObjectButtonController::showSelection() {
    if (!thisRend)
        return;
    isSelected = true;
    buttons_detail::SetColor(thisRend->material(), "_EmissionColor", hoverColor);
}

// Without a renderer this does nothing at all: no deselect sound plays and isSelected keeps its
// value. That covers an OnEnable that comes before thisRend is set.
void ObjectButtonController::LoseSelection() {
    if (thisRend)
        ShowDeselected();
}

}  // namespace velmora
