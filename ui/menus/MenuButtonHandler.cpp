/*
 * Carries out a press on an interaction-menu button against the playspace's active furniture.
 * ButtonSelected starts with SetOtherButtonUnselected, which sends the close command and resets
 * the listed buttons, and then branches on the button's function. Move and rotate switch the
 * furniture's handles directly, while the removal and the catalogue go out through the command
 * director. The lookup helpers give null when a manager is absent, and the steps that need it are
 * then skipped.
 */
#include "ui/menus/MenuButtonHandler.h"

#include "collaboration/NetworkDirector.h"
#include "core/state/VelmoraManager.h"
#include "engine/ui/EventSystem.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

constexpr int kInteractionMenu = 1;
constexpr int kCatalogueMenu = 2;

PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// Resolved on each call through the current widget set, so no menu manager is kept across a change
// of set.
MenuManager* Menus() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->menuManager.Get() : nullptr;
}

void BringUpMenu(int shelfId, int status, int type, int posId) {
    if (NetworkDirector* director = NetworkDirector::Instance())
        director->BringUpMenu(shelfId, status, type, posId, -1);
}

// Switches the drag and rotate handles of an interactable.
void SetHandles(FurnitureController& furniture, bool drag, bool rotate) {
    // Either component may be missing on an interactable; the other one is still switched.
    if (auto* draggable = furniture.GetComponent<FurnitureDraggable>())
        draggable->SetEnabled(drag);
    if (auto* rotation = furniture.GetComponent<RotationController>())
        rotation->SetEnabled(rotate);
}

}  // namespace

void MenuButtonHandler::SetOtherButtonUnselected() {
    BringUpMenu(-1, 0, kInteractionMenu, -1);
    MenuManager* menus = Menus();
    if (!menus)
        return;
    for (const engine::Ref<engine::SceneObject>& button : menus->InteractionButtons) {
        if (auto* handler = button ? button->GetComponent<MenuButtonHandler>() : nullptr)
            handler->ResetButtonState();
    }
}

void MenuButtonHandler::ButtonSelected() {
    // This must come before the switch: the reset also covers this button when it is listed, and
    // would wipe the selectedStatus set below.
    SetOtherButtonUnselected();
    if (MenuManager* menus = Menus())
        menus->PlayInteractionAudio();
    PlayspaceManager* playspace = Playspace();
    FurnitureController* active = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    switch (function) {
        case ButtonFunctionality::MOVE_FUNCTION:
            // The two handles exclude each other: move turns dragging on and rotating off, and
            // rotate does the reverse.
            if (active)
                SetHandles(*active, true, false);
            selectedStatus = true;
            break;
        case ButtonFunctionality::ROTATE_FUNCTION:
            if (active)
                SetHandles(*active, false, true);
            selectedStatus = true;
            break;
        case ButtonFunctionality::DELETE_FUNCTION:
            if (active) {
                if (MenuManager* menus = Menus())
                    menus->HideMenu();
                // Both copies are hidden and let go before the removal is handed on.
                const std::int32_t id = active->id;
                active->gameObject().SetActive(false);
                playspace->ActiveFurnitureObject = nullptr;
                // The dollhouse copy is optional, so it is hidden and released only when there is
                // one.
                if (playspace->ActiveDollhouseFurnitureObject) {
                    playspace->ActiveDollhouseFurnitureObject->SetActive(false);
                    playspace->ActiveDollhouseFurnitureObject = nullptr;
                }
                if (NetworkDirector* director = NetworkDirector::Instance())
                    director->destroyFurniture(id);
            }
            break;
        case ButtonFunctionality::BACK_FUNCTION:
            if (active) {
                SetHandles(*active, false, false);
                // With this reference cleared, a later catalogue press finds no active furniture
                // and spawns a new object instead of replacing this one.
                playspace->ActiveFurnitureObject = nullptr;
                playspace->ActiveDollhouseFurnitureObject = nullptr;
            }
            break;
        case ButtonFunctionality::REPLACE_OBJECT:
            // With nothing to replace, the command carries id -1 and status 0 and the button stays
            // unselected; otherwise it carries the furniture's id and status 1.
            if (!active) {
                BringUpMenu(-1, 0, kCatalogueMenu, 0);
                break;
            }
            // Both handles go off first, so the furniture cannot be dragged or rotated by them
            // while its replacement is being chosen.
            SetHandles(*active, false, false);
            selectedStatus = true;
            BringUpMenu(active->id, 1, kCatalogueMenu, 0);
            break;
        default:
            break;
    }
}

void MenuButtonHandler::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        ButtonSelected();
}

void MenuButtonHandler::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusEnter();
}

void MenuButtonHandler::OnPointerExit(engine::PointerEventData& /*eventData*/) {
    if (!engine::EventSystem::IsHeadMountedDisplayActive())
        OnFocusExit();
}

}  // namespace velmora
