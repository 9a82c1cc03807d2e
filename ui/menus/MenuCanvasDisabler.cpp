/*
 * Polls the input once a frame and decides whether a new press should close the open menus. Update
 * rules a press out step by step: by the flag, by what lies in front under the pointer, and by the
 * frame in which a menu was last shown. A press that passes them all ends in the menu manager's
 * HideMenu.
 */
#include "ui/menus/MenuCanvasDisabler.h"

#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "training/menu/TrainingMenu.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

MenuManager* Menus() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    return set ? set->menuManager.Get() : nullptr;
}

engine::Vector2 PointerPosition() {
    // The first touch takes precedence; the mouse position counts only while no finger is on the
    // screen.
    if (engine::Input::touchCount() > 0)
        return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

bool IsUnder(const engine::SceneObject& object, const engine::Ref<engine::SceneObject>& menu) {
    // A hit often lands on a graphic nested inside the menu, so descendants count as the menu
    // itself.
    return menu && (&object == menu.Get() || object.IsChildOf(*menu));
}

}  // namespace

bool MenuCanvasDisabler::PrimaryPointerWentDown() {
    if (engine::Input::GetMouseButtonDown(0))
        return true;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (touch.phase == engine::TouchPhase::Began)
            return true;
    }
    return false;
}

bool MenuCanvasDisabler::IsPointerOverUIObject(engine::BaseRaycaster& raycaster) {
    engine::PointerEventData data;
    data.position = PointerPosition();
    std::vector<engine::RaycastResult> results;
    raycaster.Raycast(data, results);
    return !results.empty();
}

// Whether the front-most thing under the pointer belongs to one of the menus.
bool MenuCanvasDisabler::PressedOnMenu() const {
    const engine::EventSystem* events = engine::EventSystem::Instance();
    const MenuManager* menus = Menus();
    if (!events || !menus)
        return false;
    const std::vector<engine::RaycastResult> hits = events->RaycastAll(PointerPosition());
    // Only the front-most hit counts: a menu covered by something else does not keep the press
    // from closing it.
    const engine::SceneObject* front = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (!front)
        return false;
    const engine::Ref<engine::SceneObject> training =
        menus->trainingMenu ? engine::Ref<engine::SceneObject>(menus->trainingMenu->gameObject()) : nullptr;
    return IsUnder(*front, menus->InteractionMenu) || IsUnder(*front, menus->CatalogMenu) ||
           IsUnder(*front, training);
}

void MenuCanvasDisabler::Update() {
    if (!PrimaryPointerWentDown()) {
        clickedOnObject = false;
        return;
    }
    MenuManager* menus = Menus();
    // PressedOnMenu stands last because it casts a ray; the short-circuit spares that work when
    // the flag is set or there is no menu manager.
    if (clickedOnObject || !menus || PressedOnMenu())
        return;
    // The press that opened a menu in this frame (a tap on an interactable) leaves it open.
    if (menus->LastShownFrame() == engine::Time::frameCount())
        return;
    menus->HideMenu();
}

}  // namespace velmora
