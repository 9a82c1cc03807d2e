/*
 * Runs the start-up steps of the mobile interface and the actions behind its buttons. Start
 * collects three panels from the current layout set, and GoToScreen shows one of them at a time
 * while noting the one it replaced for GoToScreenBack. The joystick actions share toggleJoystick
 * and go through SetFollowCamera. Managers are looked up at each use and may be absent, in which
 * case the step that needs them is skipped or falls back to a default.
 */
#include "ui/shell/UIController.h"

#include <array>
#include <charconv>

#include "collaboration/ReflectionManager.h"
#include "collaboration/VoiceCommunication.h"
#include "content_loading/cache/CachedAsset.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/replies/ReplyCheck.h"
#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "core/status/VelmoraInfo.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/storage/Hash128.h"
#include "ui/PlatformUI.h"
#include "ui/UiRefs.h"
#include "ui/home/HomeScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/menus/MenuManager.h"
#include "ui/project/DesignController.h"
#include "ui/signin/LoginScreen.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

constexpr float kFollowDepthOn = 1.0f;
constexpr float kFollowDepthOff = -1.0f;

// Null when there is no design controller, so callers test the result before reaching for a
// screen.
PlatformUI* LayoutSet() {
    DesignController* design = DesignController::Instance();
    return design ? design->CurrentPlatformUI() : nullptr;
}

void CloseTraining() {
    PlatformUI* set = LayoutSet();
    if (set && set->menuManager)
        set->menuManager->CloseTraining();
}

}  // namespace

// Gives an empty string when the configuration is not available.
std::string UIController::VersionAddress(float versionId) {
    const APIManager* api = APIManager::Instance();
    return api ? api->GetAppConfig().appVersionAPI.ApiVersionCheck(versionId) : std::string();
}

void UIController::Start() {
    if (!engine::Device::HasPermission(engine::DevicePermission::Microphone))
        engine::Device::RequestPermission(engine::DevicePermission::Microphone);
    // The slots have a fixed order: 0 is home, 1 is sign-in, 2 is loading. A slot whose screen is
    // missing keeps its earlier value. This must run before GoToScreen below, which reads slot 0.
    if (PlatformUI* set = LayoutSet()) {
        if (set->homeScreen)
            allMobileScreens[0] = set->homeScreen->homeScreenPanel;
        if (set->loginScreen)
            allMobileScreens[1] = set->loginScreen->loginPanel;
        if (set->loadingScreen)
            allMobileScreens[2] = set->loadingScreen->loadingPanel;
    }
    const APIManager* api = APIManager::Instance();
    const float version = api ? api->GetAppConfig().VersionId() : 0.0f;
    toggleJoystick = false;
    const VelmoraManager* state = VelmoraManager::Instance();
    const std::string name = state ? state->Username() : std::string();
    engine::Log::Info("My name is -> " + name + "   " + std::to_string(state ? state->UserId() : 0));
    GoToScreen(allMobileScreens[0].Get());
    PlatformUI* set = LayoutSet();
    // The button can be pressed only while no user name is stored; the same test, reversed, picks
    // the icon below.
    if (set && set->userButtonInProject)
        set->userButtonInProject->SetInteractable(name.empty());
    if (DesignController* design = DesignController::Instance())
        design->SetUserIcon(!name.empty());
    CheckVersion(version);
}

// Hides all three panels, then shows the given one. Null is accepted and leaves them all hidden.
void UIController::GoToScreen(engine::SceneObject* screen) {
    engine::Log::Info("allScreens -> " + std::to_string(allMobileScreens.size()));
    for (const auto& panel : allMobileScreens) {
        // The active test has to come before the panel is switched off, or backScreen would never
        // be set. If several panels are active, the last in the array wins.
        if (panel && panel->activeSelf())
            backScreen = panel;
        SetActive(panel, false);
    }
    if (!screen)
        return;
    screen->SetActive(true);
    engine::Log::Info("GoToScreen -> " + screen->name() + "     " +
                      (screen->activeSelf() ? "True" : "False"));
}

// The target is read before GoToScreen overwrites backScreen with the panel being left. Going from
// home to sign-in and then calling this twice therefore shows home, then sign-in again.
void UIController::GoToScreenBack() {
    GoToScreen(backScreen.Get());
}

void UIController::CheckVersion(float versionId) {
    DownloadManager* downloads = DownloadManager::Instance();
    if (!downloads)
        return;
    // The key is made of constants only, so the reply has one cache entry whatever version number
    // is asked about.
    CachedAsset key{{kVersionFolder, kVersionName},
                    CachedAssetType::CachedResponses,
                    engine::Hash128::Compute(kVersionName)};
    // The callbacks are empty because the call is made for its effect on the cache; the Version
    // check is passed along as the rule for the reply.
    downloads->DownloadOrGetFromCache(
        VersionAddress(versionId), key, [](const CachedAssetHandler&) {}, {}, {},
        FetchRules{ReplyChecks::Version()});
}

// ---- Follow camera and joystick ----

void UIController::SetFollowCamera(bool on) {
    // The object is switched on before its components are changed and switched off after them, so
    // depth and brain are set while it is active.
    engine::SceneObject* camera = followMobileCamera.Get();
    if (!camera)
        return;
    if (on)
        camera->SetActive(true);
    if (auto* view = camera->GetComponent<engine::Camera>())
        view->depth = on ? kFollowDepthOn : kFollowDepthOff;
    if (auto* brain = camera->GetComponent<engine::CameraBrain>())
        brain->SetEnabled(on);
    if (!on)
        camera->SetActive(false);
}

// Clears the toggle, the camera, the joystick object and the flag in ReflectionManager together,
// so they agree that the joystick is off.
void UIController::TurnOffJoystick() {
    toggleJoystick = false;
    SetFollowCamera(false);
    SetActive(mobileVirtualJoystick, false);
    if (ReflectionManager* reflection = ReflectionManager::Instance())
        reflection->isOnScreenJoystickOn = false;
}

void UIController::TurnOnJoystick() {
    toggleJoystick = true;
    SetFollowCamera(true);
}

// Does nothing while another user is being followed, since both uses would compete for the view.
// Without a ReflectionManager nobody counts as followed.
void UIController::ToggleJoystick() {
    const ReflectionManager* reflection = ReflectionManager::Instance();
    if (reflection && reflection->currentFollowingUserID != ReflectionManager::kNobody)
        return;
    if (toggleJoystick)
        TurnOffJoystick();
    else
        TurnOnJoystick();
}

// ---- Mute and sounds ----

void UIController::MuteSelfPc() {
    // Without a recorder the method returns before flipping IsMuted, so the flag does not change
    // when there is nothing to mute.
    VoiceCommunication* recorder = MyAudioPrefab.Get();
    if (!recorder)
        return;
    IsMuted = !IsMuted;
    recorder->transmitting = !IsMuted;
}

void UIController::MuteSelf(bool mute) {
    if (VoiceCommunication* recorder = MyAudioPrefab.Get())
        recorder->transmitting = !mute;
}

void UIController::Play(const engine::Ref<engine::AudioSource>& source) {
    if (source)
        source->Play();
}

void UIController::gazeAudio() {
    Play(hoverAudio);
}

void UIController::selectionAudio() {
    Play(selectAudio);
}

void UIController::closeAudio() {
    Play(backAudio);
}

// ---- Panels ----

void UIController::XRLogin() {
    const APIManager* api = APIManager::Instance();
    if (api)
        engine::Device::OpenUrl(api->GetAppConfig().loginAPI.ApiDeviceLogin());
}

void UIController::ToggleVelmoraMenu() {
    // Tests activeInHierarchy, not the menu's own flag: under an inactive parent the menu counts
    // as closed, and the call sets it active.
    if (engine::SceneObject* menu = VelmoraSubmenu.Get())
        menu->SetActive(!menu->activeInHierarchy());
}

void UIController::ShowScreenSpaceSlide() {
    SetActive(MobileSlideDeck, true);
}

void UIController::CloseScreenSpaceSlide() {
    SetActive(MobileSlideDeck, false);
}

void UIController::OnVelmoraInfoClick() {
    CloseTraining();
    if (DollhouseAnnotationManager* annotations = DollhouseAnnotationManager::Instance())
        annotations->HideActiveAnnotationSynced();
    if (VelmoraInfo* info = m_VelmoraInfoMobile.Get())
        info->gameObject().SetActive(true);
}

void UIController::OnCloseOtherScreen() {
    // The info panel is touched only if it is open, but training is closed in either case.
    if (VelmoraInfo* info = m_VelmoraInfoMobile.Get(); info && info->gameObject().activeSelf())
        info->gameObject().SetActive(false);
    CloseTraining();
}

}  // namespace velmora
