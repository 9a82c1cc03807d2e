/*
 * Keeps a single selection among the scene's bar buttons, using the list gathered in Start; a
 * button created later is not in it.
 */
#include "ui/buttons/ButtonBarController.h"

#include "engine/scene/Scene.h"
#include "ui/buttons/ButtonConttollerr.h"

namespace velmora {

void ButtonBarController::Start() {
    buttonControllers.clear();
    for (ButtonConttollerr* button : gameObject().scene().FindObjectsOfType<ButtonConttollerr>())
        buttonControllers.emplace_back(button);
}

void ButtonBarController::Select(ButtonConttollerr& bc) {
    for (const engine::Ref<ButtonConttollerr>& button : buttonControllers) {
        if (!button)
            continue;
        button->IsSelected = false;
        button->SetMaterial(button->NormalMaterial);
    }
    // Must follow the loop, which also resets `bc` when it is in the list.
    bc.IsSelected = true;
    bc.SetMaterial(bc.ActiveGazedMaterial);
}

}  // namespace velmora
