#include "app/SceneAssembly.h"

#include "app/AnchoringAssembly.h"
#include "app/CameraRigAssembly.h"
#include "app/ProjectOpener.h"
#include "app/StageAssembly.h"
#include "app/ui/training/ModelSlideView.h"
#include "app/ui/training/ScenarioButtonsView.h"
#include "app/ui/training/SlideDeckView.h"
#include "app/ui/viewers/AnnotationView.h"
#include "app/ui/viewers/HoverView.h"
#include "app/ui/training/TrainingPanelView.h"
#include "app/ui/viewers/WalkthroughView.h"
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
#include "engine/cameras/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "training/experience/ExperienceManager.h"
#include "training/placement/GlobalAnchorManager.h"
#include "training/tours/TourManager.h"
#include "ui/style/UiBuilder.h"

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
    loadManager.dollHouseLayerId = kDollhouseLayer;
    // The rig subscribes to the mode events before the stage, so that the stage's visibility
    // decisions (a meeple hidden for a space without a real-scale model) come after the rig's
    // reset of the same event. The AR side takes the stage's shared collection, and its camera then
    // carries the rig's fly camera.
    CameraManager& rig = BuildCameraRig(scene, state);
    // The training panel stands in the space; its runner is the stage's agentTrainingUI.
    BuildTrainingPanel(scene, BuildStage(scene, loadManager, state));
    BuildAnnotationManager(scene);
    ARAnchorPlacementManager& anchoring = BuildAnchoring(scene);
    AddFlyCameraToARCamera();
    // Taps on furniture, floors and the meeple reach them through the live camera's physics raycast.
    for (engine::Camera* camera : {rig.cameraBrainOrbitMode->OutputCamera(),
                                   rig.cameraBrainFreeLook->OutputCamera(), anchoring.ArCamera.Get()}) {
        if (camera && !camera->GetComponent<engine::PhysicsRaycaster>())
            camera->gameObject().AddComponent<engine::PhysicsRaycaster>();
    }
    // The hover labels and the panorama walk-through of a loaded space.
    BuildHoverAnnotations(scene);
    BuildWalkthrough(scene);
    // The slide-panel placements of the open project.
    scene.CreateObject("GlobalAnchorManager").AddComponent<GlobalAnchorManager>();
    // The slide deck in the space, with its full-screen panel and the 3D-model slides' templates.
    BuildModelSlideTemplates(UiBuilder(Style::For(FormFactor::Tablet)), BuildSlideDeck(scene));
    // The experience list, holding the scene's tour state.
    engine::SceneObject& experiences = scene.CreateObject("ExperienceManager");
    auto& tours = experiences.AddComponent<TourManager>();
    // The space's experience menus open from the station's tap, not by themselves on every load.
    tours.autoStart = false;
    experiences.AddComponent<ExperienceManager>().tourManager = tours;
    // The scenarios of each loaded space, with their head-mounted buttons.
    BuildScenarioManager(scene);
}

ProjectOpener& BuildProjectOpener(engine::Scene& scene, int projectId, std::ostream& out) {
    auto& opener = scene.CreateObject("ProjectOpener").AddComponent<ProjectOpener>();
    opener.projectId = projectId;
    opener.out = &out;
    return opener;
}

}  // namespace velmora::app
