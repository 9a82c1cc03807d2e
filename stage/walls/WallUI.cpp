/*
 * Runs the menu of the selected wall: move and rotate enable the wall's matching handle, and
 * delete hands the wall to WallManager. Hiding the menu after a choice keeps the selection, which
 * only closing it drops.
 */
#include "stage/walls/WallUI.h"

#include "stage/interactables/FurnitureDraggable.h"
#include "stage/interactables/RotationController.h"
#include "stage/walls/Wall.h"
#include "stage/walls/WallManager.h"

namespace velmora {
namespace {

void Hide(const engine::Ref<engine::SceneObject>& menu) {
    if (menu)
        menu->SetActive(false);
}

}  // namespace

void WallUI::OpenInteractableMenu() {
    if (currentWall && m_InteractableMenu)
        m_InteractableMenu->SetActive(true);
}

void WallUI::CloseInteractableMenu() {
    Hide(m_InteractableMenu);
    // The wall is reset before the reference is dropped, since nothing here could reach it
    // afterwards.
    if (currentWall)
        currentWall->ResetInteraction();
    currentWall = nullptr;
}

void WallUI::OnMoveClick() {
    if (!currentWall)
        return;
    // The wall stays current after the menu hides, so a later CloseInteractableMenu can still
    // reset its interaction.
    if (FurnitureDraggable* handle = currentWall->GetFurnitureDraggable())
        handle->SetEnabled(true);
    Hide(m_InteractableMenu);
}

void WallUI::ORotateClick() {
    if (!currentWall)
        return;
    if (RotationController* handle = currentWall->GetRotationController())
        handle->SetEnabled(true);
    Hide(m_InteractableMenu);
}

void WallUI::OnScaleClick() {
    if (currentWall)
        Hide(m_InteractableMenu);
}

void WallUI::OnDeleteClick() {
    if (!currentWall)
        return;
    if (WallManager* tool = WallManager::Instance())
        tool->DeleteWall(*currentWall);
    Hide(m_InteractableMenu);
}

}  // namespace velmora
