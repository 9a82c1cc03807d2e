/*
 * Chooses between the phone and tablet widget sets and drives their top-level panels, HUD and
 * pointer test. Awake settles the set, Start copies that set's panels into `allMobileScreens`, and
 * GoToScreen then switches panels mainly through this array. Enabling and disabling attach and
 * detach the hub handlers, which lead to GoToScreen or to the HUD toggle. Empty widget references
 * are skipped, so a partly assembled scene still runs.
 */
#include "ui/UIManager.h"

#include <vector>

#include "core/events/EventManager.h"
#include "core/platform/XRUtility.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/ui/EventSystem.h"
#include "ui/home/HomeScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/project/ProjectScreen.h"
#include "ui/signin/LoginScreen.h"
#include "ui/signin/UserSession.h"

namespace velmora {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void SetSetActive(const engine::Ref<PlatformUI>& set, bool active) {
    if (set)
        set->gameObject().SetActive(active);
}

// The pointer's position: the primary touch while a finger is down, else the mouse.
engine::Vector2 PointerPosition() {
    if (engine::Input::touchCount() > 0)
        return engine::Input::GetTouch(0).position;
    return engine::Input::mousePosition();
}

}  // namespace

// Chooses lazily, so a caller that runs before Awake still gets a set. The callers here check the
// result for null.
PlatformUI* UIManager::CurrentPlatformUI() {
    if (!currentPlatformUI)
        SetCurrentPlatform();
    return currentPlatformUI.Get();
}

void UIManager::SetCurrentPlatform() {
    // Only an exact iPad result picks the tablet set; every other device type gets the phone set.
    // On an iPad `ipadUI` is switched on and `mobileUI` off.
    const bool tablet = XRUtility::GetDeviceType() == DeviceType::iPad;
    currentPlatformUI = tablet ? ipadUI : mobileUI;
    SetSetActive(ipadUI, tablet);
    SetSetActive(mobileUI, !tablet);
    // Looked up here so that IsPointOverUIObject only has to compare layer numbers.
    uiLayer = engine::Layers::NameToLayer(kUILayerName);
}

void UIManager::Awake() {
    SetCurrentPlatform();
    UserSession::RestoreToken();
}

void UIManager::Start() {
    // The array must be filled before GoToScreen(Home) below: with an empty home entry that call
    // would have no panel to show.
    if (PlatformUI* set = CurrentPlatformUI()) {
        if (set->homeScreen && set->homeScreen->homeScreenPanel)
            allMobileScreens[kHome] = set->homeScreen->homeScreenPanel;
        if (set->loginScreen && set->loginScreen->loginMainPanel)
            allMobileScreens[kLogin] = set->loginScreen->loginMainPanel;
        if (set->loadingScreen && set->loadingScreen->loadingPanel)
            allMobileScreens[kLoading] = set->loadingScreen->loadingPanel;
    }
    GoToScreen(ScreenType::Home);
    CheckForDeviceOrientation();
}

void UIManager::OnEnable() {
    Listen(true);
}

void UIManager::OnDisable() {
    Listen(false);
}

// A member delegate does not keep this object alive: the handlers go when it is disabled.
void UIManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // The same object and method pair is passed for both values of `on`, so disabling names the
    // very handlers that enabling added.
    hub->OnVelmoraHome.Subscribe({this, &UIManager::OnVelmoraHome}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &UIManager::OnStartAnchorPlacement}, on);
    hub->OnAnchorPlaced.Subscribe({this, &UIManager::OnAnchorPlaced}, on);
    // The placement's close ends it without a second tap: the HUD comes back as after placing.
    hub->OnStopAnchorPlacement.Subscribe({this, &UIManager::OnAnchorPlaced}, on);
}

void UIManager::GoToScreen(ScreenType screenType) {
    // Hiding all panels first means no case below has to know which one was showing.
    for (const auto& panel : allMobileScreens)
        SetActive(panel, false);
    PlatformUI* set = CurrentPlatformUI();
    LoginScreen* login = set ? set->loginScreen.Get() : nullptr;
    switch (screenType) {
        case ScreenType::Home:
            SetActive(allMobileScreens[kHome], true);
            break;
        case ScreenType::Login:
            if (login) {
                login->ClearLoginInputFields();
                login->TurnOnLogin();
            }
            SetActive(allMobileScreens[kLogin], true);
            break;
        case ScreenType::Logout:
            // Logout has no slot of its own: it reuses the sign-in main panel, with `loginPanel`
            // hidden before the logout view is turned on.
            SetActive(allMobileScreens[kLogin], true);
            if (login) {
                SetActive(login->loginPanel, false);
                login->TurnOnLogout();
            }
            break;
        case ScreenType::Loading:
            if (login)
                login->ClearLoginInputFields();
            // ShowLoading is preferred; the bare panel is switched on only when the set has no
            // loading screen.
            if (set && set->loadingScreen)
                set->loadingScreen->ShowLoading();
            else
                SetActive(allMobileScreens[kLoading], true);
            break;
        default:
            break;
    }
}

bool UIManager::IsPointOverUIObject() {
    const engine::EventSystem* events = engine::EventSystem::Instance();
    if (!events)
        return false;
    const UIManager* manager = Instance();
    // Without a manager there is no layer to compare with, so any UI element counts.
    if (!manager)
        return events->IsPointerOverUI();
    // Hits are examined until one matches, not just the first: a hit on another layer followed by
    // one on `uiLayer` still gives true.
    for (const engine::RaycastResult& result : events->RaycastAll(PointerPosition())) {
        const engine::SceneObject* hit = result.gameObject.Get();
        if (hit && hit->layer() == manager->uiLayer)
            return true;
    }
    return false;
}

void UIManager::CheckForDeviceOrientation() {
    PlatformUI* set = CurrentPlatformUI();
    ProjectScreen* hud = set ? set->projectScreen.Get() : nullptr;
    const engine::DeviceOrientation orientation = engine::Device::Orientation();
    // Any value other than the two landscape ones counts as not landscape, so it selects the
    // portrait user list below.
    const bool landscape = orientation == engine::DeviceOrientation::LandscapeLeft ||
                           orientation == engine::DeviceOrientation::LandscapeRight;
    if (hud) {
        hud->currentOrientation = orientation;
        hud->CurrentUserListPanel = landscape ? hud->UserListLandscapePanel : hud->UserListPortraitPanel;
    }
    if (landscape)
        engine::Log::Info("Landscape Device Orientation");
    else if (orientation == engine::DeviceOrientation::Portrait)
        engine::Log::Info("Portrait Device Orientation ");
    else
        engine::Log::Info("Portrait Device Orientation for Editor");
}

void UIManager::OnVelmoraHome() {
    GoToScreen(ScreenType::Home);
}

void UIManager::OnStartAnchorPlacement() {
    ShowHud(false);
}

void UIManager::OnAnchorPlaced() {
    ShowHud(true);
}

void UIManager::ShowHud(bool show) {
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->mainPanel, show);
}

}  // namespace velmora
