#pragma once

#include <array>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/EventSystem.h"
#include "ui/PlatformUI.h"
#include "ui/ScreenType.h"

namespace velmora {

// Root of the 2D interface: the current widget set and the switch between the three top-level
// panels (home, sign-in, loading).
class UIManager : public engine::Singleton<UIManager> {
public:
    static constexpr std::size_t kHome = 0;
    static constexpr std::size_t kLogin = 1;
    static constexpr std::size_t kLoading = 2;

    // The home, sign-in and loading panels, in that order.
    std::array<engine::Ref<engine::SceneObject>, 3> allMobileScreens;
    engine::Ref<PlatformUI> currentPlatformUI;

    PlatformUI* CurrentPlatformUI() const { return currentPlatformUI.Get(); }

    // Whether the pointer is over a UI element; the event system's answer until the shell exists.
    static bool IsPointOverUIObject() {
        const engine::EventSystem* events = engine::EventSystem::Instance();
        return events && events->IsPointerOverUI();
    }

    // Hides every top-level panel, then shows the one the screen type names (none for the
    // section sub-screens).
    void GoToScreen(ScreenType screenType) {
        for (const auto& panel : allMobileScreens) {
            if (panel)
                panel->SetActive(false);
        }
        if (const engine::Ref<engine::SceneObject>* panel = PanelOf(screenType); panel && *panel)
            (*panel)->SetActive(true);
    }

private:
    const engine::Ref<engine::SceneObject>* PanelOf(ScreenType screenType) const {
        switch (screenType) {
            case ScreenType::Home:
                return &allMobileScreens[kHome];
            case ScreenType::Login:
            case ScreenType::Logout:
                return &allMobileScreens[kLogin];
            case ScreenType::Loading:
                return &allMobileScreens[kLoading];
            default:
                return nullptr;
        }
    }
};

}  // namespace velmora
