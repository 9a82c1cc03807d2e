#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "ui/PlatformUI.h"
#include "ui/ScreenType.h"

namespace velmora {

class WorldspaceUI;

// Root of the phone and tablet 2D interface. At creation (Awake) it picks one of its two complete
// widget sets, the tablet set when the device-type query reports a tablet, else the phone set,
// activating the chosen set's object and deactivating the other; at start it shows the home
// panel. It switches between the three top-level panels (home, sign-in, loading), answers
// whether a screen point lies over the "UI" layer, and while enabled follows OnVelmoraHome (home
// panel) and the anchor placement (HUD hidden from its start until the anchor is placed or the
// placement stops). It owns none of the widgets: the scene does.
class UIManager : public engine::Singleton<UIManager> {
public:
    // Positions of the three top panels in allMobileScreens.
    static constexpr std::size_t kHome = 0;
    static constexpr std::size_t kLogin = 1;
    static constexpr std::size_t kLoading = 2;
    static constexpr const char* kUILayerName = "UI";

    // The home panel, the sign-in main panel and the loading panel of the current set, built at
    // start (entries already set stay when the set has no such screen).
    std::array<engine::Ref<engine::SceneObject>, 3> allMobileScreens;
    engine::Ref<PlatformUI> ipadUI;
    engine::Ref<PlatformUI> mobileUI;
    engine::Ref<PlatformUI> currentPlatformUI;
    engine::SpritePtr velmoraLogo;    // the app's own logo
    engine::SpritePtr userSprite;     // user-button picture when nobody is signed in
    engine::SpritePtr outlineSprite;  // user-button picture behind a signed-in user's initials
    engine::Color buttonOriginalColor{1.0f, 1.0f, 1.0f, 1.0f};  // a section button at rest
    engine::Color buttonSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};  // the selected section button
    int uiLayer = 0;
    engine::Ref<WorldspaceUI> worldSpaceUI;

    // The active set; chooses it first when none is chosen yet. Null only when the scene has
    // given it neither set.
    PlatformUI* CurrentPlatformUI();
    void SetCurrentPlatformUI(PlatformUI* set) { currentPlatformUI = set; }
    WorldspaceUI* WorldSpaceUI() const { return worldSpaceUI.Get(); }

    // Hides every top panel, then shows the one asked for (Home, Login, Logout, Loading); any other
    // value leaves all three hidden.
    void GoToScreen(ScreenType screenType);
    // True when the pointer's last position lies over a UI element of the "UI" layer.
    static bool IsPointOverUIObject();
    void CheckForDeviceOrientation();
    // The choice of the widget set (run at creation and lazily by CurrentPlatformUI).
    void SetCurrentPlatform();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Hub handlers.
    void OnVelmoraHome();
    void OnStartAnchorPlacement();
    void OnAnchorPlaced();

private:
    void Listen(bool on);
    void ShowHud(bool show);
};

}  // namespace velmora
