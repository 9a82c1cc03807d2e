#include "core/platform/OpenAppSettingsScreen.h"

#include <exception>

#include "core/events/EventManager.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

bool CameraGranted() { return engine::Device::HasPermission(engine::DevicePermission::Camera); }

}  // namespace

void OpenAppSettingsScreen::OnEnable() {
    if (EventManager* hub = EventManager::Instance()) hub->OnARMode += {this, &OpenAppSettingsScreen::HandleARMode};
}

void OpenAppSettingsScreen::OnDisable() {
    if (EventManager* hub = EventManager::Instance()) hub->OnARMode -= {this, &OpenAppSettingsScreen::HandleARMode};
}

engine::Task OpenAppSettingsScreen::CheckPermission() {
    co_await engine::NextFrame();
    co_await engine::EndOfFrame();
    co_await engine::WaitForSeconds(kCheckDelay);
    ShowPanel(!CameraGranted());
}

void OpenAppSettingsScreen::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || !openAppSettingsScreenPanel || !openAppSettingsScreenPanel->activeSelf()) return;
    if (!CameraGranted()) return;
    ShowPanel(false);
    if (EventManager* hub = EventManager::Instance()) hub->OnARModeInvoke();
}

void OpenAppSettingsScreen::OpenSettings() {
    try {
        engine::Device::OpenAppSettings();
    } catch (const std::exception& e) {
        engine::Log::Exception(e.what());
    }
}

void OpenAppSettingsScreen::ShowPanel(bool shown) {
    if (openAppSettingsScreenPanel) openAppSettingsScreenPanel->SetActive(shown);
}

}  // namespace velmora
