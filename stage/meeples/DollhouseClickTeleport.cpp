/*
 * Turns a double tap on the screen into a teleport on the dollhouse floor. Update detects the tap,
 * lets one floor component claim the frame and picks the teleport by camera mode. Both teleports
 * check their own conditions, get the floor point from CastFloor and pass it to the playspace with
 * the active floor's index. The claim is shared through handledFrame_, which every component reads
 * from the others.
 */
#include "stage/meeples/DollhouseClickTeleport.h"

#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "core/state/VelmoraManager.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/UIManager.h"

namespace velmora {
namespace {

VelmoraManager* State() {
    return VelmoraManager::Instance();
}

CameraManager* Cameras() {
    VelmoraManager* state = State();
    return state ? state->cameraManager.Get() : nullptr;
}

PlayspaceManager* Playspace() {
    VelmoraManager* state = State();
    return state ? state->playspaceManager.Get() : nullptr;
}

bool OnHeadMountedDisplay() {
    return engine::EventSystem::IsHeadMountedDisplayActive();
}

// The holder's own flag, which the viewing mode sets; a space that hides its meeples (their
// group) still takes double taps.
bool MarkerHolderActive() {
    const auto* heads = RemoteHeadManagerWithCustomHead::Instance();
    const engine::SceneObject* holder = heads ? heads->RemoteMeepleHolder.Get() : nullptr;
    return holder && holder->activeSelf();
}

// Without space data, real scale counts as enabled.
bool RealscaleDisabled(const CameraManager& cameras) {
    return cameras.currentSpaceData && cameras.currentSpaceData->MediaFilePropertyBag.IsRealscaleDisabled;
}

// Gives -1 when no floor is active, and the teleport is still sent with that index.
std::int32_t ActiveFloorIndex(const PlayspaceManager& playspace) {
    return playspace.ActiveFloor ? playspace.ActiveFloor->Index : -1;
}

void SwitchOffDoubleTapHint() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->coachMarksController)
        set->coachMarksController->DisableCoachMark(CoachMarkType::DoubeTapToFreeLook);
}

}  // namespace

void DollhouseClickTeleport::Start() {
    if (auto* mesh = GetComponent<engine::MeshCollider>())
        mesh->convex = true;
}

// Acts in the frame the second tap begins, not in every frame it is held.
void DollhouseClickTeleport::Update() {
    // This test must come first, as touch 0 exists only while at least one finger is down.
    if (engine::Input::touchCount() < 1)
        return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.tapCount != 2 || touch.phase != engine::TouchPhase::Began)
        return;
    // Every floor carries the component; the first to see the tap takes it.
    const long frame = engine::Time::frameCount();
    for (const DollhouseClickTeleport* floor :
         gameObject().scene().FindObjectsOfType<DollhouseClickTeleport>()) {
        if (floor->handledFrame_ == frame)
            return;
    }
    // Claimed before the teleport is tried, so a tap that misses the floor is also used up and no
    // other floor repeats the attempt in this frame.
    handledFrame_ = frame;
    const CameraManager* cameras = Cameras();
    // AR mode with real scale disabled falls to the other branch, where FreeLookTeleport refuses
    // it because the mode is not orbit. The same happens without a camera manager, so neither case
    // teleports.
    if (cameras && cameras->cameraMode == CameraMode::ARMode && !RealscaleDisabled(*cameras))
        ARSelfTeleport(touch.position);
    else
        FreeLookTeleport(touch.position);
}

std::optional<engine::Vector3> DollhouseClickTeleport::CastFloor(
    const engine::Vector2& screenPosition) const {
    const CameraManager* cameras = Cameras();
    const engine::Camera* camera = cameras ? cameras->currentActiveCamera.Get() : nullptr;
    if (!camera)
        return std::nullopt;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Vector3(screenPosition, 0.0f));
    // A tap on the user interface must not reach the floor behind it.
    if (UIManager::IsPointOverUIObject())
        return std::nullopt;
    // floorLayer is a bit mask, not a layer number: 1024 is 1 shifted left by 10. Only colliders
    // on that layer can be hit, so furniture on other layers does not block the tap.
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(ray.origin, ray.direction, kRayLength, floorLayer);
    if (!hit)
        return std::nullopt;
    return hit->point;
}

bool DollhouseClickTeleport::FreeLookTeleport(const engine::Vector2& screenPosition) {
    CameraManager* cameras = Cameras();
    PlayspaceManager* playspace = Playspace();
    if (OnHeadMountedDisplay() || !MarkerHolderActive() || !cameras || !playspace ||
        cameras->cameraMode != CameraMode::OrbitMode || RealscaleDisabled(*cameras))
        return false;
    // The hint goes off once the mode allows the teleport, even if the tap then misses the floor.
    SwitchOffDoubleTapHint();
    const std::optional<engine::Vector3> hitPoint = CastFloor(screenPosition);
    if (!hitPoint)
        return false;
    playspace->TeleportToLocationOnTap(*hitPoint, ActiveFloorIndex(*playspace));
    // The hit point is stored before the transition starts; keep this order so that the transition
    // never begins with the point of an earlier tap.
    cameras->SetHitpoint(*hitPoint);
    cameras->ActivateFreeLookModeTransition();
    return true;
}

// Does not check the camera mode itself: Update calls it only in AR mode with real scale enabled,
// and another caller has to ensure the same.
bool DollhouseClickTeleport::ARSelfTeleport(const engine::Vector2& screenPosition) {
    PlayspaceManager* playspace = Playspace();
    if (OnHeadMountedDisplay() || !MarkerHolderActive() || !playspace)
        return false;
    const std::optional<engine::Vector3> hitPoint = CastFloor(screenPosition);
    if (!hitPoint)
        return false;
    playspace->TeleportToLocationOnTap(*hitPoint, ActiveFloorIndex(*playspace));
    return true;
}

}  // namespace velmora
