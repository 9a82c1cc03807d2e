/*
 * Lets the user fix the shared collection in the real room with two taps: the first sets its
 * place, the second the direction it faces. OnARMode raises the start event, which comes back
 * through the EventManager to ResetARSession and clears the two anchor flags. While IsPlacing
 * holds, Update casts a ray each frame, moves the current marker and passes taps to TakeTap; after
 * the second, AnchorPlaced shuts tracking down and AnchoringDone computes the pose. That pose is
 * kept, so later entries into AR mode reuse it.
 */
#include "stage/anchoring/ARAnchorPlacementManager.h"

#include <string>

#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "stage/playspace/PlayspaceManager.h"

namespace velmora {
namespace {

PlayspaceManager* Playspace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

// Height is ignored: (0, 0, 0) and (3, 5, 4) are 5 apart, and a point straight above another is at
// distance 0.
float HorizontalDistance(const engine::Vector3& a, const engine::Vector3& b) {
    return glm::length(engine::Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

// One buffer serves all instances, so its hits last only until the next raycast by any of them.
std::vector<engine::ARRaycastHit>& ARAnchorPlacementManager::hits() {
    static std::vector<engine::ARRaycastHit> shared;
    return shared;
}

void ARAnchorPlacementManager::OnEnable() {
    Listen(true);
}

void ARAnchorPlacementManager::OnDisable() {
    Listen(false);
}

// A member delegate does not keep this object alive: Listen(false) runs before it goes.
void ARAnchorPlacementManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnProjectParseComplete.Subscribe({this, &ARAnchorPlacementManager::OnProjectParseComplete}, on);
    hub->OnARMode.Subscribe({this, &ARAnchorPlacementManager::OnARMode}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &ARAnchorPlacementManager::ResetARSession}, on);
    hub->OnStopAnchorPlacement.Subscribe({this, &ARAnchorPlacementManager::OnStopAnchorPlacement}, on);
}

void ARAnchorPlacementManager::OnProjectParseComplete(const Project& project) {
    CurrentProject = project;
}

void ARAnchorPlacementManager::Start() {
    // The answer may arrive after Start has returned; OnARMode goes by isARSupported, which this
    // task sets.
    StartTask(CheckSupport());
    if (PlayspaceManager* playspace = Playspace())
        objectToPlace_ = playspace->SharedCollection;
    sessionOrigin_ = GetComponent<engine::ARSessionOrigin>();
    raycastManager_ = GetComponent<engine::ARRaycastManager>();
    planeManager_ = GetComponent<engine::ARPlaneManager>();
    pointCloudManager_ = GetComponent<engine::ARPointCloudManager>();
    uiLayer = engine::Layers::NameToLayer("UI");
    SetMarkersActive(false);
    session_ = gameObject().scene().FindObjectOfType<engine::ARSession>(true);
    // Tracking starts switched off; ResetARSession enables the session and both managers when
    // placement begins.
    if (planeManager_)
        planeManager_->SetEnabled(false);
    if (session_)
        session_->SetEnabled(false);
    if (pointCloudManager_)
        pointCloudManager_->SetEnabled(false);
    if (ArCamera)
        ArCamera->gameObject().SetActive(false);
}

engine::Task ARAnchorPlacementManager::CheckSupport() {
    const engine::ARSessionState state = engine::ARSession::state();
    // These two states mean the device has not answered yet, so the check is awaited before the
    // state is read again.
    if (state == engine::ARSessionState::None || state == engine::ARSessionState::CheckingAvailability) {
        engine::WaitAwaiter check = engine::ARSession::CheckAvailability();
        co_await check;
    }
    // Anything but Unsupported counts as supported.
    isARSupported = engine::ARSession::state() != engine::ARSessionState::Unsupported;
}

void ARAnchorPlacementManager::OnARMode() {
    if (!isARSupported)
        return;
    if (!isAnchorindDone) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnStartAnchorPlacementInvoke();
        return;
    }
    // Already anchored: the stored pose is put back without asking for new taps.
    if (objectToPlace_)
        objectToPlace_->transform().SetPositionAndRotation(sharedCollPos, sharedCollRot);
}

// Starts a fresh placement. The stored pose and isAnchorindDone are left alone, so stopping a
// repeated placement keeps the earlier anchoring for OnARMode.
void ARAnchorPlacementManager::ResetARSession() {
    if (session_) {
        session_->SetEnabled(true);
        session_->Reset();
    }
    if (planeManager_)
        planeManager_->SetEnabled(true);
    if (pointCloudManager_)
        pointCloudManager_->SetEnabled(true);
    SetAllPlanesActive(true);
    SetPointCloudsActive(true);
    firstAnchorDone = false;
    secondAnchorDone = false;
}

void ARAnchorPlacementManager::Update() {
    if (!IsPlacing())
        return;
    // The aim is the middle of the screen, not the touched point; a tap only confirms where the
    // marker already is.
    const engine::Vector2 centre(static_cast<float>(engine::Device::ScreenWidth() / 2),
                                 static_cast<float>(engine::Device::ScreenHeight() / 2));
    std::vector<engine::ARRaycastHit>& found = hits();
    if (!raycastManager_ || !raycastManager_->Raycast(centre, found)) {
        // Without a hit both markers are hidden and a tap in this frame is ignored.
        SetMarkersActive(false);
        return;
    }
    // Reading the first element relies on Raycast returning true only with at least one hit. The
    // pose is copied because the buffer is shared.
    const engine::Vector3 position = found[0].position;
    const engine::Quaternion rotation = found[0].rotation;
    // The flag makes this event fire on the first hit only, until AnchorPlaced clears it.
    if (!isPlaneDetected) {
        isPlaneDetected = true;
        if (EventManager* hub = EventManager::Instance())
            hub->OnAnchorsPlaneDetectedInvoke();
    }
    // The marker still to be fixed follows the aim; once the first tap is taken, FirstAnchor stays
    // put and SecondAnchor moves.
    engine::SceneObject* preview = !firstAnchorDone ? FirstAnchor.Get() : SecondAnchor.Get();
    if (preview) {
        preview->SetActive(true);
        preview->transform().SetPositionAndRotation(position, rotation);
    }
    // Only the frame in which the touch begins counts, so a held finger cannot set both anchors.
    // Touches on the UI are left to the UI.
    if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began &&
        !IsPointOverUIObject(engine::Input::GetTouch(0).position))
        TakeTap(position, rotation);
    if (firstAnchorDone && secondAnchorDone)
        AnchorPlaced();
}

// Each accepted tap advances one step. A second tap too close to the first changes no flag, so the
// user can simply aim elsewhere and tap again.
void ARAnchorPlacementManager::TakeTap(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!firstAnchorDone) {
        if (FirstAnchor)
            FirstAnchor->transform().SetPositionAndRotation(position, rotation);
        firstAnchorDone = true;
        if (EventManager* hub = EventManager::Instance())
            hub->OnSecondAnchorPlacementInvoke();
        return;
    }
    // On (or straight above) the first anchor the two taps give no direction to face.
    if (FirstAnchor &&
        HorizontalDistance(position, FirstAnchor->transform().position()) < kMinAnchorSeparation)
        return;
    if (SecondAnchor)
        SecondAnchor->transform().SetPositionAndRotation(position, rotation);
    secondAnchorDone = true;
}

void ARAnchorPlacementManager::AnchorPlaced() {
    if (sessionOrigin_ && planeManager_)
        planeManager_->SetEnabled(false);
    // Cleared so that the next placement announces its first plane again.
    isPlaneDetected = false;
    SetAllPlanesActive(false);
    SetPointCloudsActive(false);
    if (planeManager_)
        planeManager_->SetEnabled(false);
    SetPointCloudsActive(false);
    if (pointCloudManager_)
        pointCloudManager_->SetEnabled(false);
    DisableTrackableRenderers();
    CleanUpArObjects();
    AnchoringDone();
    if (EventManager* hub = EventManager::Instance())
        hub->OnAnchorPlacedInvoke();
}

void ARAnchorPlacementManager::AnchoringDone() {
    SetMarkersActive(false);
    // Without both markers no pose can be computed, so the stored one and isAnchorindDone stay as
    // they are.
    if (!FirstAnchor || !SecondAnchor)
        return;
    engine::Transform& first = FirstAnchor->transform();
    engine::Transform& second = SecondAnchor->transform();
    // The second anchor is brought to the first one's height so the object faces along the level.
    // With anchors at (0, 1, 0) and (3, 1.5, 4), levelled is (3, 1, 4), d is (0.6, 0, 0.8) and the
    // midpoint is (1.5, 1, 2).
    const engine::Vector3 levelled(second.position().x, first.position().y, second.position().z);
    second.SetPosition(levelled);
    // Normalising needs two distinct points, which the separation check in TakeTap provides.
    const engine::Vector3 d = glm::normalize(levelled - first.position());
    const engine::Vector3 position = MidpointMode ? (first.position() + levelled) * 0.5f : first.position();
    const engine::Quaternion rotation = engine::LookRotation(d, engine::kUp);
    if (objectToPlace_)
        objectToPlace_->transform().SetPositionAndRotation(position, rotation);
    // This is the pose OnARMode restores; with no object to place, the computed one is stored
    // instead.
    sharedCollPos = objectToPlace_ ? objectToPlace_->transform().position() : position;
    sharedCollRot = objectToPlace_ ? objectToPlace_->transform().rotation() : rotation;
    isAnchorindDone = true;
    const PlayspaceManager* playspace = Playspace();
    const bool stageActive = playspace && playspace->Stage && playspace->Stage->activeSelf();
    engine::Log::Info(std::string("Anchoring done -> ") + (stageActive ? "True" : "False"));
}

void ARAnchorPlacementManager::CleanUpArObjects() {
    SetAllPlanesActive(false);
    SetPointCloudsActive(false);
    if (planeManager_ && pointCloudManager_) {
        planeManager_->SetEnabled(false);
        pointCloudManager_->SetEnabled(false);
        SetAllPlanesActive(false);
        SetPointCloudsActive(false);
    }
}

void ARAnchorPlacementManager::OnStopAnchorPlacement() {
    // Both flags are set without any taps and AnchoringDone is not called, so the shared object
    // and the stored pose do not change.
    firstAnchorDone = true;
    secondAnchorDone = true;
    DisableTrackableRenderers();
    CleanUpArObjects();
    SetMarkersActive(false);
}

void ARAnchorPlacementManager::SetAllPlanesActive(bool active) {
    if (planeManager_)
        planeManager_->SetTrackablesActive(active);
}

void ARAnchorPlacementManager::SetPointCloudsActive(bool active) {
    if (pointCloudManager_)
        pointCloudManager_->SetTrackablesActive(active);
}

void ARAnchorPlacementManager::SetMarkersActive(bool active) {
    if (FirstAnchor)
        FirstAnchor->SetActive(active);
    if (SecondAnchor)
        SecondAnchor->SetActive(active);
}

// Works on the renderers below the origin's trackables parent, so unlike SetAllPlanesActive and
// SetPointCloudsActive it needs neither manager.
void ARAnchorPlacementManager::DisableTrackableRenderers() {
    if (!sessionOrigin_ || !sessionOrigin_->trackablesParent)
        return;
    for (engine::Renderer* renderer :
         sessionOrigin_->trackablesParent->GetComponentsInChildren<engine::Renderer>(true))
        renderer->SetEnabled(false);
}

bool ARAnchorPlacementManager::IsPointOverUIObject(const engine::Vector2& screenPoint) const {
    const engine::EventSystem* events = engine::EventSystem::Instance();
    // With no event system no point counts as over the UI, so taps are accepted anywhere.
    return events && events->IsPointerOverUI(screenPoint);
}

}  // namespace velmora
