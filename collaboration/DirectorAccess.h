#pragma once

#include <string>

#include "collaboration/SocketNetworkManager.h"
#include "core/state/VelmoraManager.h"
#include "ui/UIManager.h"

namespace velmora::director_detail {

// The scene's parts the command director reaches, each null when the scene lacks it.

inline PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

inline PlatformUI* CurrentSet() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

inline MenuManager* Menus() {
    PlatformUI* set = CurrentSet();
    return set ? set->menuManager.Get() : nullptr;
}

inline void HideMenus() {
    if (MenuManager* menus = Menus())
        menus->HideMenu();
}

inline void SendCmd(const std::string& name, const std::string& json) {
    if (SocketNetworkManager* relay = SocketNetworkManager::Instance())
        relay->SendCmdData(name, json);
}

}  // namespace velmora::director_detail
