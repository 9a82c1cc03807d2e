#pragma once

#include <array>
#include <string>

#include "core/records/Project.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Singleton.h"
#include "engine/json/Record.h"

namespace velmora {

class VelmoraInfo;
class VoiceCommunication;

// The version-check reply.
enum class VersionInfoCode : std::int32_t { Ok = 200, Error = 198 };
struct VersionInfo {
    VersionInfoCode code = VersionInfoCode::Error;
    std::string message;
    ENGINE_JSON_RECORD(VersionInfo, code, message)
};

// The start-up requests of the phone and tablet interface and the small actions of scene
// controls. At start it asks for the microphone permission when the app does not hold it, puts
// its own three top panels into their home state, sets the project view's user button and sends
// the version check (kept only in the response cache; nothing acts on the answer). The rest are
// button actions: the follow camera and on-screen joystick, self-mute, UI sounds, the app's
// sub-menu and info panel, the screen-space slide deck and the device sign-in page in the browser.
// Deep links are the home screen's alone: a "token" link is exchanged once, there.
class UIController : public engine::Singleton<UIController> {
public:
    static constexpr const char* kVersionFolder = "_AppCache";
    static constexpr const char* kVersionName = "VersionInfo";

    bool toggleJoystick = false;
    engine::Ref<engine::SceneObject> MobileSlideDeck;
    engine::Ref<engine::SceneObject> mobileVirtualJoystick;
    engine::Ref<engine::SceneObject> VelmoraSubmenu;
    engine::Ref<engine::AudioSource> hoverAudio;
    engine::Ref<engine::AudioSource> selectAudio;
    engine::Ref<engine::AudioSource> backAudio;
    engine::Ref<engine::SceneObject> followMobileCamera;
    std::array<engine::Ref<engine::SceneObject>, 3> allMobileScreens;
    engine::Ref<engine::SceneObject> backScreen;
    bool IsMuted = false;
    engine::Ref<VelmoraInfo> m_VelmoraInfoMobile;
    engine::Ref<VoiceCommunication> MyAudioPrefab;  // the recorder the mute actions switch

    engine::SceneObject* MobileVirtualJoystick() const { return mobileVirtualJoystick.Get(); }
    engine::SceneObject* FollowMobileCamera() const { return followMobileCamera.Get(); }

    void Start() override;

    void GoToScreen(engine::SceneObject* screen);
    void GoToScreenBack();
    void CheckVersion(float versionId);
    void ToggleJoystick();
    void TurnOnJoystick();
    void TurnOffJoystick();
    void ToggleFreeLookCamera() {}
    void PlaySpaceMenuToggle() {}
    void MuteSelfPc();
    void MuteSelf(bool mute);
    void gazeAudio();
    void selectionAudio();
    void closeAudio();
    void XRLogin();
    void ToggleVelmoraMenu();
    void ShowScreenSpaceSlide();
    void CloseScreenSpaceSlide();
    void OnVelmoraInfoClick();
    void OnCloseOtherScreen();
    void OnProjectLoadComplete(const Project& /*project*/) {}

    // The version-check address for a version number ("2.5" for 2.5).
    static std::string VersionAddress(float versionId);

private:
    void SetFollowCamera(bool on);
    static void Play(const engine::Ref<engine::AudioSource>& source);
};

}  // namespace velmora
