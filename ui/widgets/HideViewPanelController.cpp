/*
 * Gives the panel the opposite of the open flag when B goes down, then flips the flag.
 */
#include "ui/widgets/HideViewPanelController.h"

#include "engine/input/Input.h"

namespace velmora {

void HideViewPanelController::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::B))
        return;
    if (panel)
        panel->SetActive(!open);
    open = !open;
}

}  // namespace velmora
