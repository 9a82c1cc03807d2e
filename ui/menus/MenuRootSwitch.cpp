/*
 * Passes this component's own enabling and disabling on to `menus`, if set.
 */
#include "ui/menus/MenuRootSwitch.h"

namespace velmora {

void MenuRootSwitch::OnEnable() {
    if (menus)
        menus->SetActive(true);
}

void MenuRootSwitch::OnDisable() {
    if (menus)
        menus->SetActive(false);
}

}  // namespace velmora
