/*
 * Switches a loaded space between orbit, free-look and AR viewing and puts the cameras back to
 * known poses. Hub events enter through the subscriptions made in Listen; an activation records
 * the mode, selects or leaves brain and virtual camera through two state machines, retargets the
 * billboards, stores the active camera and only then announces the change. The orbit and free-look
 * pose resets also return the shared collection to the origin and have CameraMovement take over
 * the new angles, since it keeps its own copy for finger input. A flight is only armed here:
 * isMoving stays set until an orbit or free-look activation clears it.
 */
#include "stage/camera/CameraManager.h"

#include "collaboration/SocketNetworkManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraMovement.h"
#include "stage/camera/FreeFlyCameraForEditor.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/presentation/Billboard.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

PlayspaceManager* Playspace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// Puts the shared collection at the world origin without rotation, undoing any pose it was given
// in AR; its scale is left alone.
void ResetSharedCollection() {
    const PlayspaceManager* playspace = Playspace();
    if (engine::SceneObject* shared = playspace ? playspace->SharedCollection.Get() : nullptr)
        shared->transform().SetPositionAndRotation(engine::Vector3(0.0f), engine::IdentityRotation());
}

void RaiseCameraChanged() {
    if (const EventManager* hub = EventManager::Instance())
        hub->OnCameraChangeInvoke();
}

}  // namespace

engine::Camera* CameraManager::arCamera() const {
    const ARAnchorPlacementManager* anchoring = ARAnchorPlacementManager::Instance();
    return anchoring ? anchoring->ArCamera.Get() : nullptr;
}

engine::Vector3 CameraManager::hitpoint() const {
    return cameraMovement ? cameraMovement->hitpoint : engine::Vector3(0.0f);
}

void CameraManager::SetHitpoint(const engine::Vector3& point) {
    if (cameraMovement)
        cameraMovement->hitpoint = point;
}

engine::Camera* CameraManager::BrainCamera() const {
    return cameraBrainOrbitMode ? cameraBrainOrbitMode->OutputCamera() : nullptr;
}

// The poses and field of view taken here are what Reset restores; a virtual camera wired later
// would be reset to the member defaults, position zero and no rotation.
void CameraManager::Awake() {
    if (const engine::VirtualCamera* orbit = virtualCameraOrbitMode.Get()) {
        initialCameraOrbitPosition = orbit->transform().position();
        initialCameraOrbitRotation = orbit->transform().rotation();
        initialCameraOrbitFOV = orbit->lens.fieldOfView;
    }
    if (const engine::VirtualCamera* freeLook = virtualCameraFreeLook.Get()) {
        initialCameraFreeLookPosition = freeLook->transform().position();
        initialCameraFreeLookRotation = freeLook->transform().rotation();
    }
    CurrentVirtualCamera = VirtualCamera::None;
    currentActiveCamera = BrainCamera();
}

void CameraManager::OnEnable() {
    Listen(true);
}

void CameraManager::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void CameraManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnSpaceLoadComplete.Subscribe({this, &CameraManager::OnSpaceLoadComplete}, on);
    hub->OnOrbitMode.Subscribe({this, &CameraManager::ActivateOrbitModeCamera}, on);
    hub->OnFreeLookMode.Subscribe({this, &CameraManager::ActivateFreeLookCamera}, on);
    hub->OnARMode.Subscribe({this, &CameraManager::OnARMode}, on);
    hub->OnProjectUnloaded.Subscribe({this, &CameraManager::Reset}, on);
    hub->OnVelmoraHome.Subscribe({this, &CameraManager::Reset}, on);
    hub->OnStartPrivateSession.Subscribe({this, &CameraManager::Reset}, on);
    hub->OnEndPrivateSession.Subscribe({this, &CameraManager::Reset}, on);
}

void CameraManager::OnSpaceLoadComplete(const SpaceAssetData& space) {
    // This is a copy, so the caller's record keeps its archive; ResetOrbitModeCameraPosition later
    // reads the space's field of view from it.
    currentSpaceData = space;
    // The record outlives the space; it must not keep the unloaded archive open.
    currentSpaceData->Archive.reset();
    // Collected once per load: a billboard created afterwards is not retargeted until the next
    // space has loaded.
    billboardList.clear();
    for (Billboard* billboard : gameObject().scene().FindObjectsOfType<Billboard>(true))
        billboardList.emplace_back(billboard);
}

// ---- Activations ----

void CameraManager::ActivateOrbitModeCamera() {
    // The mode is stored before anything else so that code called during the switch already reads
    // the new one.
    cameraMode = CameraMode::OrbitMode;
    if (const PlayspaceManager* playspace = Playspace(); playspace && playspace->RoamingMeeple)
        playspace->RoamingMeeple->SetActive(true);
    // Posed before the brain comes on, so the brain has the reset pose to show from its first
    // update. Coming from AR the refresh inside this call does nothing, because the brain is still
    // off; the one further down does the work.
    ResetOrbitModeCameraPosition();
    if (cameraBrainOrbitMode)
        ActivateCameraBrain(*cameraBrainOrbitMode);
    if (virtualCameraOrbitMode)
        ActivateVirtualCamera(*virtualCameraOrbitMode, VirtualCamera::Orbit);
    if (engine::Camera* ar = arCamera())
        ar->gameObject().SetActive(false);
    if (cameraBrainOrbitMode)
        SetBillBoardTarget(cameraBrainOrbitMode->transform());
    currentActiveCamera = BrainCamera();
    isMoving = false;
    ShowLiveCamera();
    RaiseCameraChanged();
}

// Here the pose is reset after the cameras are switched, so the refresh inside the reset can
// already find the brain on; the active camera is stored before listeners are told.
void CameraManager::ActivateFreeLookCamera() {
    cameraMode = CameraMode::FreeLookMode;
    if (virtualCameraFreeLook)
        virtualCameraFreeLook->gameObject().SetActive(true);
    if (cameraBrainOrbitMode)
        ActivateCameraBrain(*cameraBrainOrbitMode);
    if (virtualCameraFreeLook)
        ActivateVirtualCamera(*virtualCameraFreeLook, VirtualCamera::FreeLook);
    // Coming from AR the AR camera is still on: without this both cameras would draw.
    if (engine::Camera* ar = arCamera())
        ar->gameObject().SetActive(false);
    if (cameraBrainOrbitMode)
        SetBillBoardTarget(cameraBrainOrbitMode->transform());
    ResetFreeLookCameraPosition();
    currentActiveCamera = BrainCamera();
    isMoving = false;
    ShowLiveCamera();
    RaiseCameraChanged();
}

void CameraManager::OnARMode() {
    ActivateARCamera();
}

void CameraManager::ActivateARCamera() {
    // AR is not entered by a flight, so the return flight to orbit no longer applies.
    isDoubleTapEnabled = false;
    cameraMode = CameraMode::ARMode;
    DeactivateAllVirtualCameras();
    DeactivateAllCameraBrains();
    engine::Camera* ar = arCamera();
    if (ar) {
        ar->gameObject().SetActive(true);
        // The desktop's fly camera disables itself when it wakes; AR mode is where it works.
        if (FreeFlyCameraForEditor* fly = ar->GetComponent<FreeFlyCameraForEditor>())
            fly->SetEnabled(true);
    }
    CurrentVirtualCamera = VirtualCamera::None;
    if (ar)
        SetBillBoardTarget(ar->transform());
    currentActiveCamera = ar;
    // Switched off directly too, so the brain cannot keep drawing when no state machine is wired
    // to do it.
    if (cameraBrainOrbitMode && cameraBrainOrbitMode->gameObject().activeSelf())
        cameraBrainOrbitMode->gameObject().SetActive(false);
    if (SocketNetworkManager* relay = SocketNetworkManager::Instance())
        relay->GetStoredCmdData();
    RaiseCameraChanged();
}

// ---- Resets ----

void CameraManager::ResetOrbitModeCameraPosition() {
    if (DollhouseAnnotationManager* annotations = DollhouseAnnotationManager::Instance())
        annotations->HideActiveAnnotation();
    engine::VirtualCamera* orbit = virtualCameraOrbitMode.Get();
    if (orbit) {
        // A space may bring its own angle: 45 gives 45, while 0, a negative value or no loaded
        // space falls back to the angle saved at wake-up.
        const float spaceFov = currentSpaceData ? currentSpaceData->MediaFilePropertyBag.orbitModeFOV : 0.0f;
        orbit->lens.fieldOfView = spaceFov > 0.0f ? spaceFov : initialCameraOrbitFOV;
    }
    const PlayspaceManager* playspace = Playspace();
    const engine::SceneObject* tableTop = playspace ? playspace->TableTopRoot() : nullptr;
    // Read before the shared collection moves. With the table top at 0.8 and the default offset
    // the camera goes to height 1.9, at z -1.8; without a table top it goes to height 1.1.
    const float height = tableTop ? tableTop->transform().position().y : 0.0f;
    ResetSharedCollection();
    if (orbit) {
        orbit->transform().SetPosition(
            {defaultNonARCamOffset.x, height + defaultNonARCamOffset.y, defaultNonARCamOffset.z});
        orbit->transform().SetEulerAngles({defultVirtualCamRotation.x, 0.0f, 0.0f});
    }
    // In orbit input CameraMovement takes over the pitch and yaw just written and recomputes the
    // position from its own orbit distance, so the angles must be set first.
    if (cameraMovement)
        cameraMovement->SetOrbitRotation();
    ShowLiveCamera();
}

void CameraManager::ResetFreeLookCameraPosition() {
    if (cameraBrainOrbitMode)
        SetBillBoardTarget(cameraBrainOrbitMode->transform());
    ResetSharedCollection();
    if (engine::VirtualCamera* freeLook = virtualCameraFreeLook.Get()) {
        freeLook->transform().SetPosition(defaultNonARCamOffset);
        freeLook->transform().SetEulerAngles(defultVirtualCamRotation);
    }
    // Without this the next drag would continue from the angles before the reset and the view
    // would jump.
    if (cameraMovement)
        cameraMovement->SetFreeLookRotation(defaultNonARCamOffset.y);
    ShowLiveCamera();
}

void CameraManager::OnResetModel() {
    switch (cameraMode) {
        case CameraMode::FreeLookMode:
            ResetFreeLookCameraPosition();
            ResetSharedCollection();
            break;
        case CameraMode::OrbitMode:
            ResetOrbitModeCameraPosition();
            break;
        case CameraMode::ARMode:
            break;
    }
}

// Restores camera poses and the orbit field of view only: the mode, the active camera and the
// flight flags stay as they are, and nothing is announced.
void CameraManager::Reset() {
    if (engine::VirtualCamera* orbit = virtualCameraOrbitMode.Get()) {
        orbit->transform().SetPositionAndRotation(initialCameraOrbitPosition, initialCameraOrbitRotation);
        orbit->lens.fieldOfView = initialCameraOrbitFOV;
    }
    if (engine::VirtualCamera* freeLook = virtualCameraFreeLook.Get())
        freeLook->transform().SetPositionAndRotation(initialCameraFreeLookPosition,
                                                     initialCameraFreeLookRotation);
    if (engine::Camera* ar = arCamera())
        ar->transform().SetPositionAndRotation(engine::Vector3(0.0f), engine::IdentityRotation());
}

// ---- Fly-to ----

void CameraManager::ActivateOrbitModeTransition() {
    // Starts the orbit camera where the viewer is now, so the flight out begins without a jump in
    // position.
    if (virtualCameraOrbitMode && currentActiveCamera)
        virtualCameraOrbitMode->transform().SetPosition(currentActiveCamera->transform().position());
    if (cameraBrainOrbitMode)
        ActivateCameraBrain(*cameraBrainOrbitMode);
    if (virtualCameraOrbitMode)
        ActivateVirtualCamera(*virtualCameraOrbitMode, VirtualCamera::Orbit);
    if (cameraMovement) {
        cameraMovement->speed = kFlightSpeed;
        cameraMovement->CameraDistance = kOrbitArrivalDistance;
        // The flight ends once the camera is within 9 units of this point. Until then cameraMode
        // is still free look, which is how OrbitCameraTransition knows to raise the orbit event on
        // arrival.
        cameraMovement->hitpoint = kOrbitFlightTarget;
    }
    ShowLiveCamera();
    isMoving = true;
}

// No camera is switched, as the orbit camera itself flies in. The target is not set here: the
// caller has to give it through SetHitpoint, or the flight heads for the last one.
void CameraManager::ActivateFreeLookModeTransition() {
    isDoubleTapEnabled = true;
    if (cameraMovement) {
        cameraMovement->speed = kFlightSpeed;
        cameraMovement->CameraDistance = kFreeLookArrivalDistance;
    }
    isMoving = true;
}

// ---- Other operations ----

void CameraManager::StopNetworkUserFollowCamera() {
    // After this neither a virtual camera nor a brain is selected; the next orbit or free-look
    // activation brings the view back.
    DeactivateAllVirtualCameras();
    DeactivateAllCameraBrains();
}

void CameraManager::MoveFreeLookCamera(const engine::Vector3& position, float /*speed*/) {
    if (cameraMovement)
        cameraMovement->MoveFreeLookCamera(position);
}

void CameraManager::SetBillBoardTarget(engine::Transform& target) {
    for (const engine::Ref<Billboard>& billboard : billboardList) {
        if (billboard)
            billboard->SetTargetTransform(target);
    }
}

void CameraManager::ActivateCameraBrain(engine::CameraBrain& brain) {
    if (cameraBrainsSM)
        cameraBrainsSM->ChangeState(brain.gameObject());
}

void CameraManager::ActivateVirtualCamera(engine::VirtualCameraBase& camera, VirtualCamera kind) {
    if (virtualCameraSM)
        virtualCameraSM->ChangeState(camera.gameObject());
    // Recorded even when no state machine is wired.
    CurrentVirtualCamera = kind;
}

// The brain shows the live camera's pose at once, not only late in the frame, so whoever reads
// the active camera within the same dispatch (OnCameraChanged, a teleport) finds it current.
void CameraManager::ShowLiveCamera() {
    if (cameraBrainOrbitMode && cameraBrainOrbitMode->isActiveAndEnabled())
        cameraBrainOrbitMode->ManualUpdate(0.0f);
}

void CameraManager::DeactivateAllVirtualCameras() {
    if (virtualCameraSM)
        virtualCameraSM->Exit();
    CurrentVirtualCamera = VirtualCamera::None;
}

void CameraManager::DeactivateAllCameraBrains() {
    if (cameraBrainsSM)
        cameraBrainsSM->Exit();
    CurrentVirtualCamera = VirtualCamera::None;
    engine::Log::Warning("CameraManager: every camera brain is switched off.");
}

}  // namespace velmora
