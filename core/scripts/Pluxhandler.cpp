#include "core/scripts/Pluxhandler.h"

#include "content_loading/project/LoadManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Settings.h"

namespace velmora {

engine::Task Pluxhandler::ShowSplashThenOpen() {
    co_await engine::WaitForSeconds(kSplashSeconds);
    if (Splash)
        Splash->SetActive(false);
    OpenProject();
    if (!engine::Settings::Shared().HasKey(kPromptDismissedKey) && Prompt)
        Prompt->SetActive(true);
}

void Pluxhandler::OpenProject() {
    VelmoraManager* state = VelmoraManager::Instance();
    if (!state)
        return;
    state->SetProjectId(projectId);
    if (state->loadManager)
        state->loadManager->LoadProject();
}

void Pluxhandler::setPromptView() {
    engine::Settings::Shared().SetString(kPromptDismissedKey, "123");
}

engine::Task ExampleClass::Probe() {
    using engine::Device;
    using engine::DevicePermission;
    for (const std::string& name : Device::CameraNames())
        engine::Log::Info("Name: " + name);
    const bool camera = Device::RequestPermission(DevicePermission::Camera);
    co_await engine::NextFrame();
    engine::Log::Info(camera ? "webcam found" : "webcam not found");
    for (const std::string& name : Device::MicrophoneNames())
        engine::Log::Info("Name: " + name);
    const bool microphone = Device::RequestPermission(DevicePermission::Microphone);
    co_await engine::NextFrame();
    engine::Log::Info(microphone ? "Microphone found" : "Microphone not found");
}

}  // namespace velmora
