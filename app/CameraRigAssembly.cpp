/*
 * Builds the object tree for the orbit and free-look cameras and connects it to the shared state
 * holder. Each mode has two objects, a virtual camera with pose and lens and a brain with a real
 * Camera, and two state machines list them with orbit as the default. CameraManager receives both
 * sets, CameraMovement only the virtual cameras. The AR camera lies outside this tree and is
 * reached through the anchoring manager.
 */
#include "app/CameraRigAssembly.h"

#include "app/SceneAssembly.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/StateMachine.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraJoystickController.h"
#include "stage/camera/CameraManager.h"
#include "stage/camera/CameraMovement.h"
#include "stage/camera/FreeFlyCameraForEditor.h"

namespace velmora::app {
namespace {

// The scene poses of the two virtual cameras, which the rig restores on Reset.
constexpr engine::Vector3 kOrbitStart{0.0f, 2.1f, -1.8f};
// One metre below the orbit pose and equally far back. With the shared 25 degree tilt, the centre
// of the view passes over the scene origin at 1.1 - 1.8 * tan 25° = 0.26 m, against 1.26 m for
// orbit.
constexpr engine::Vector3 kFreeLookStart{0.0f, 1.1f, -1.8f};
constexpr engine::Vector3 kStartAngles{25.0f, 0.0f, 0.0f};
constexpr float kStartFieldOfView = 60.0f;

engine::VirtualCamera& VirtualCameraState(engine::SceneObject& parent, const char* name,
                                          const engine::Vector3& position) {
    engine::SceneObject& object = parent.CreateChild(name);
    object.transform().SetPosition(position);
    object.transform().SetEulerAngles(kStartAngles);
    auto& camera = object.AddComponent<engine::VirtualCamera>();
    camera.lens.fieldOfView = kStartFieldOfView;
    return camera;
}

engine::CameraBrain& BrainState(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& object = parent.CreateChild(name);
    // Added before the brain so that the brain finds a Camera on its object; BuildCameraRig later
    // asks the orbit brain for its output camera.
    object.AddComponent<engine::Camera>();
    return object.AddComponent<engine::CameraBrain>();
}

}  // namespace

void AddFlyCameraToARCamera() {
    const ARAnchorPlacementManager* anchoring = ARAnchorPlacementManager::Instance();
    engine::Camera* arCamera = anchoring ? anchoring->ArCamera.Get() : nullptr;
    // The component check makes repeated calls harmless, so a call made before the AR camera
    // exists can be followed by another one later.
    if (arCamera && !arCamera->GetComponent<FreeFlyCameraForEditor>())
        arCamera->gameObject().AddComponent<FreeFlyCameraForEditor>();
}

CameraManager& BuildCameraRig(engine::Scene& scene, VelmoraManager& state) {
    engine::SceneObject& rig = scene.CreateObject("CameraRig");
    rig.SetActive(false);
    auto& movement = rig.AddComponent<CameraMovement>();
    auto& manager = rig.AddComponent<CameraManager>();
    // Set while the rig is still inactive, so components that wake when it is switched on can
    // already reach the manager through the state holder.
    state.cameraManager = manager;

    // Virtual cameras
    engine::SceneObject& cameras = rig.CreateChild("VirtualCameras");
    auto& cameraStates = cameras.AddComponent<engine::StateMachine>();
    auto& orbit = VirtualCameraState(cameras, "OrbitVirtualCamera", kOrbitStart);
    auto& freeLook = VirtualCameraState(cameras, "FreeLookVirtualCamera", kFreeLookStart);
    cameraStates.states = {&orbit.gameObject(), &freeLook.gameObject()};
    cameraStates.defaultState = &orbit.gameObject();

    // Brains
    engine::SceneObject& brains = rig.CreateChild("CameraBrains");
    auto& brainStates = brains.AddComponent<engine::StateMachine>();
    auto& orbitBrain = BrainState(brains, "OrbitModeBrain");
    orbitBrain.gameObject().SetTag("MainCamera");
    auto& freeLookBrain = BrainState(brains, "FreeLookBrain");
    brainStates.states = {&orbitBrain.gameObject(), &freeLookBrain.gameObject()};
    brainStates.defaultState = &orbitBrain.gameObject();
    // Only the orbit pair may be active when the rig wakes, to match the default state of both
    // machines.
    freeLookBrain.gameObject().SetActive(false);
    freeLook.gameObject().SetActive(false);

    movement.OrbitVirtualCamera = orbit;
    movement.OrbitCameraTransform = &orbit.gameObject();
    movement.FreeLookCameraTransform = &freeLook.gameObject();
    // A bit mask and not a layer number: layer 3, for example, would give 8.
    movement.floorLayer = 1 << kFloorLayer;

    manager.cameraMovement = movement;
    manager.virtualCameraSM = cameraStates;
    manager.virtualCameraOrbitMode = orbit;
    manager.virtualCameraFreeLook = freeLook;
    manager.cameraBrainsSM = brainStates;
    manager.cameraBrainOrbitMode = orbitBrain;
    manager.cameraBrainFreeLook = freeLookBrain;
    manager.uiRaycastCamera = orbitBrain.OutputCamera();

    rig.CreateChild("CameraJoystickController").AddComponent<CameraJoystickController>();
    AddFlyCameraToARCamera();
    rig.SetActive(true);
    return manager;
}

}  // namespace velmora::app
