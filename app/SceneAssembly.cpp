#include "app/SceneAssembly.h"

#include "content_loading/project/LoadManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/platform/DeviceOrientation.h"
#include "core/platform/InternetConnectivityCheck.h"
#include "core/platform/OpenAppSettingsScreen.h"
#include "core/save/VelmoraData.h"
#include "core/state/VelmoraManager.h"
#include "engine/scene/Scene.h"

namespace velmora::app {

void BuildCoreManagers(engine::Scene& scene) {
    engine::SceneObject& managers = scene.CreateObject("Managers");
    managers.CreateChild("EventManager").AddComponent<EventManager>();
    managers.CreateChild("APIManager").AddComponent<APIManager>();

    auto& velmoraData = managers.CreateChild("VelmoraData").AddComponent<VelmoraData>();
    auto& loadManager = managers.CreateChild("LoadManager").AddComponent<LoadManager>();
    auto& state = managers.CreateChild("VelmoraManager").AddComponent<VelmoraManager>();
    state.velmoraData = velmoraData;
    state.loadManager = loadManager;

    engine::SceneObject& platform = scene.CreateObject("Platform");
    platform.CreateChild("DeviceOrientation").AddComponent<velmora::DeviceOrientation>();
    platform.CreateChild("InternetConnectivityCheck").AddComponent<InternetConnectivityCheck>();

    engine::SceneObject& cameraPrompt = platform.CreateChild("OpenAppSettingsScreen");
    engine::SceneObject& panel = cameraPrompt.CreateChild("OpenAppSettingsScreenPanel");
    panel.SetActive(false);
    cameraPrompt.AddComponent<OpenAppSettingsScreen>().openAppSettingsScreenPanel = panel;
}

}  // namespace velmora::app
