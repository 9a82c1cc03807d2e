#include "app/SceneAssembly.h"

#include "app/ProjectOpener.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/project/LoadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/platform/DeviceOrientation.h"
#include "core/platform/InternetConnectivityCheck.h"
#include "core/platform/OpenAppSettingsScreen.h"
#include "core/save/VelmoraData.h"
#include "core/state/VelmoraManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "stage/playspace/PlayspaceManager.h"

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
    engine::SceneObject& audioObject = managers.CreateChild("AudioManager");
    auto& audio = audioObject.AddComponent<AudioManager>();
    audio.audioSourceSFX = audioObject.CreateChild("InterfaceSounds").AddComponent<engine::AudioSource>();
    state.audioManager = audio;
    BuildContentLoading(scene, loadManager, state);

    engine::SceneObject& platform = scene.CreateObject("Platform");
    platform.CreateChild("DeviceOrientation").AddComponent<velmora::DeviceOrientation>();
    platform.CreateChild("InternetConnectivityCheck").AddComponent<InternetConnectivityCheck>();

    engine::SceneObject& cameraPrompt = platform.CreateChild("OpenAppSettingsScreen");
    engine::SceneObject& panel = cameraPrompt.CreateChild("OpenAppSettingsScreenPanel");
    panel.SetActive(false);
    cameraPrompt.AddComponent<OpenAppSettingsScreen>().openAppSettingsScreenPanel = panel;
}

void DefineLayersAndTags() {
    engine::Layers::Define(kDollhouseLayer, "Dollhouse");
    engine::Layers::Define(kFloorLayer, "FloorLayer");
    engine::Layers::Define(kMeeplePlacementLayer, "MeeplePlacementSurface");
    engine::Tags::Define("Floor");
}

void BuildContentLoading(engine::Scene& scene, LoadManager& loadManager, VelmoraManager& state) {
    DefineLayersAndTags();
    engine::SceneObject& loaders = scene.CreateObject("ContentLoading");
    loaders.CreateChild("DownloadManager").AddComponent<DownloadManager>();
    state.spaceManager = loaders.CreateChild("SpaceManager").AddComponent<SpaceManager>();

    engine::SceneObject& stage = scene.CreateObject("Playspace");
    auto& playspace = stage.AddComponent<PlayspaceManager>();
    playspace.Stage = stage;
    state.playspaceManager = playspace;
    loadManager.dollHouseContainer = &stage.CreateChild("DollhouseContainer");
    loadManager.realscaleContainer = &stage.CreateChild("RealscaleContainer");
    loadManager.spawnableContainer = &stage.CreateChild("SpawnableContainer");
    loadManager.dollHouseLayerId = kDollhouseLayer;
}

ProjectOpener& BuildProjectOpener(engine::Scene& scene, int projectId, std::ostream& out) {
    auto& opener = scene.CreateObject("ProjectOpener").AddComponent<ProjectOpener>();
    opener.projectId = projectId;
    opener.out = &out;
    return opener;
}

}  // namespace velmora::app
