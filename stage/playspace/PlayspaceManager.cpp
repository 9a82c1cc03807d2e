/*
 * Switches the real-scale model, the dollhouse, the stage, meeples and avatars on and off as the
 * viewing mode and AR anchoring change. Hub events drive most of it: OnEnable and OnDisable attach
 * and detach the handlers, which read the settings of currentSpace and pass scene objects to
 * null-tolerant helpers. The orbit and free-look handlers share teleported_, which decides whether
 * free look may move the real-scale model. Anchoring runs from ResetAnchorMobile through the start
 * handler, which hides content, to the placed handler, which shows it again.
 */
#include "stage/playspace/PlayspaceManager.h"

#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/platform/Constants.h"
#include "core/platform/VelmoraDebug.h"
#include "core/records/Project.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/TargetManager.h"
#include "training/placement/GlobalAnchorManager.h"
#include "ui/project/DesignController.h"

namespace velmora {
namespace {

// A space's settings, or the defaults before any space has loaded.
const SpaceMetaData& Settings(const std::optional<SpaceAssetData>& space) {
    // Static, so that the returned reference stays valid when there is no space. A reference into
    // a loaded space lasts only as long as that space's data, so callers use it within one
    // handler.
    static const SpaceMetaData kDefaults;
    return space ? space->MediaFilePropertyBag : kDefaults;
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Reports the object's own flag, so "True" does not prove that its parents are active too. An
// unset reference reads "False".
std::string ActiveText(const engine::Ref<engine::SceneObject>& object) {
    return object && object->activeSelf() ? "True" : "False";
}

SpaceManager* Spaces() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->spaceManager.Get() : nullptr;
}

CameraManager* Cameras() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->cameraManager.Get() : nullptr;
}

// Replaces every non-empty material slot with its own copy before changing the shader, so other
// renderers that share the original material keep their look. Slots that shared one material hold
// separate copies afterwards.
void SetShader(engine::SceneObject& root, const std::string& shader) {
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        for (engine::MaterialPtr& material : renderer->materials) {
            if (!material)
                continue;
            material = std::make_shared<engine::Material>(*material);
            material->shader = shader;
        }
    }
}

}  // namespace

// ---- Properties ----

engine::SceneObject* PlayspaceManager::TableTopRoot() const {
    // The child count is checked first, so an empty stage gives null.
    return Stage && Stage->childCount() > 0 ? Stage->GetChild(0) : nullptr;
}

engine::SceneObject* PlayspaceManager::CurrentDollHouseModel() const {
    const SpaceManager* spaces = Spaces();
    return spaces ? spaces->CurrentDollHouse() : nullptr;
}

engine::SceneObject* PlayspaceManager::CurrentRealSizeModel() const {
    const SpaceManager* spaces = Spaces();
    return spaces ? spaces->CurrentRealscale() : nullptr;
}

// ---- Lifecycle and hub handlers ----

void PlayspaceManager::Start() {
    engine::Device::SetSleepTimeout(-1);
    SetActive(agentTrainingUI, false);
    // Until this reference is taken, SetRingSprite has no effect.
    if (dollhouseRing)
        dollHouseRingSprite = dollhouseRing->GetComponent<engine::SpriteRenderer>();
}

void PlayspaceManager::OnEnable() {
    Listen(true);
}

void PlayspaceManager::OnDisable() {
    Listen(false);
}

// One list serves both directions, so a handler added here is also removed on disable. With no hub
// at the time of the call nothing is attached, and it is not tried again until the next enable.
void PlayspaceManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnProjectLoadComplete.Subscribe({this, &PlayspaceManager::OnProjectLoadComplete}, on);
    hub->OnSpaceLoadComplete.Subscribe({this, &PlayspaceManager::OnLoadSpaceComplete}, on);
    hub->OnOrbitMode.Subscribe({this, &PlayspaceManager::OnOrbitMode}, on);
    hub->OnFreeLookMode.Subscribe({this, &PlayspaceManager::OnFreeLookMode}, on);
    hub->OnARMode.Subscribe({this, &PlayspaceManager::OnARMode}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &PlayspaceManager::OnStartAnchorPlacement}, on);
    hub->OnAnchorPlaced.Subscribe({this, &PlayspaceManager::OnAnchorPlaced}, on);
    hub->OnVelmoraHome.Subscribe({this, &PlayspaceManager::Reset}, on);
    hub->OnProjectUnloaded.Subscribe({this, &PlayspaceManager::Reset}, on);
}

void PlayspaceManager::OnProjectLoadComplete(const Project& project) {
    engine::Log::Info(gameObject().name() + " -> OnProjectLoadComplete ->  " + project.data.ProjectName);
    projectTypeV = ProjectType::ObjectsPreviewMode;
    // The panel positions are fetched in a separate task, so this handler does not wait for them.
    if (GlobalAnchorManager* anchors = GlobalAnchorManager::Instance())
        StartTask(anchors->GetAllPanelPosition());
}

// Serves both the home event and project unloading, so it must be harmless to run twice. It puts
// the shared collection back at the origin, undoing any AR anchoring, but leaves currentSpace and
// the visibility of the models as they are.
void PlayspaceManager::Reset() {
    backButton = false;
    PrivateSessionId.clear();
    PreviousAudioChannel.clear();
    if (SharedCollection) {
        SharedCollection->transform().SetPosition(engine::Vector3(0.0f));
        SharedCollection->transform().SetRotation(engine::IdentityRotation());
    }
}

// ---- Viewing modes ----

void PlayspaceManager::OnOrbitMode() {
    // Ends the hold that a teleport has on free look: unless another teleport follows, the next
    // free look begins at its start node again.
    teleported_ = false;
    // Falls back to default settings, so orbit mode also works before a space has loaded, unlike
    // OnARMode, which returns early.
    const SpaceMetaData& settings = Settings(currentSpace);
    ToggleAvatar(false);
    SetActive(RealSizeModelContainer, false);
    SetActive(DollhouseModelContainer, true);
    SetActive(Stage, true);
    ShowMeeples(!settings.IsRealscaleDisabled);
    SetRingSprite(!settings.DisableTableRing);
    VelmoraDebug::Log("OnOrbitMode --- Stage -> " + ActiveText(Stage) + "    " +
                      ActiveText(RealSizeModelContainer));
}

// Free look entered by a teleport (a double tap's flight, a meeple drop) stays where the teleport
// put the viewer; entered otherwise, it starts at the free-look start node.
void PlayspaceManager::OnFreeLookMode() {
    // With no dollhouse loaded the search gets null and returns null, so the model simply stays
    // where it is.
    engine::SceneObject* start = GetChildByName(CurrentDollHouseModel(), kFreeLookStartNode);
    if (start && !teleported_)
        PlaceRealscaleAt(*start);
    SetActive(RealSizeModelContainer, true);
    SetActive(DollhouseModelContainer, false);
    SetActive(Stage, false);
    ShowMeeples(false);
    ToggleAvatar(true);
}

// Leaves everything as it was when no space has loaded, because its choices depend on that space's
// settings.
void PlayspaceManager::OnARMode() {
    if (!currentSpace) {
        VelmoraDebug::LogError("currentSpace is null ");
        return;
    }
    const SpaceMetaData& settings = currentSpace->MediaFilePropertyBag;
    // Meeples need both settings clear, since either one rules them out. Unlike the models below,
    // they do not wait for the anchor.
    ShowMeeples(!settings.MeepleDisabled && !settings.IsDollHouseDisabledARMode);
    if (defaultMeepleNode)
        PlaceRealscaleAt(*defaultMeepleNode);
    const ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
    const bool supported = anchors && anchors->isARSupported;
    const bool anchored = anchors && anchors->isAnchorindDone;
    // Content waits only where AR is supported and no anchor is placed yet. Supported but not
    // anchored gives false, and OnAnchorPlaced shows the content later. Without AR support, or
    // without an anchor manager, it is true at once.
    const bool showAll = !supported || anchored;
    ToggleAvatar(showAll);
    SetActive(RealSizeModelContainer, showAll);
    SetActive(DollhouseModelContainer, showAll);
    // The stage has one more condition than the containers: the space must allow the dollhouse in
    // AR.
    SetActive(Stage, showAll && !settings.IsDollHouseDisabledARMode);
    SetRingSprite(true);
    VelmoraDebug::Log("OnARMode --- Stage -> " + ActiveText(Stage) + "    " +
                      ActiveText(RealSizeModelContainer) + "    " + std::to_string(AutoStartTraining));
}

// Hides avatars, the real-scale model and the stage while the user picks a spot. The dollhouse
// container's own flag is not touched here.
void PlayspaceManager::OnStartAnchorPlacement() {
    ToggleAvatar(false);
    SetActive(RealSizeModelContainer, false);
    SetActive(Stage, false);
}

void PlayspaceManager::OnAnchorPlaced() {
    ToggleAvatar(true);
    SetActive(RealSizeModelContainer, true);
    SetActive(DollhouseModelContainer, true);
    // Without a loaded space there is no setting to consult, so the stage keeps its current state.
    if (currentSpace)
        SetActive(Stage, !currentSpace->MediaFilePropertyBag.IsDollHouseDisabledARMode);
}

// Takes a dollhouse node's world position and converts it to a real-scale location, which is read
// as local to SharedCollection. TransformPoint then brings it into world space, so the result
// stays right after anchoring has moved or turned the collection. Only the position changes, not
// the rotation.
void PlayspaceManager::PlaceRealscaleAt(const engine::SceneObject& node) {
    engine::SceneObject* realscale = CurrentRealSizeModel();
    if (!realscale || !SharedCollection)
        return;
    const engine::Vector3 location = CalculateTeleportLocation(node.transform().position());
    realscale->transform().SetPosition(SharedCollection->transform().TransformPoint(location));
}

// Keeps the local meeple and the holder of the remote users' meeples in step, so a mode never
// shows one without the other when both exist.
void PlayspaceManager::ShowMeeples(bool show) {
    SetActive(RoamingMeeple, show);
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance())
        SetActive(heads->RemoteMeepleHolder, show);
}

// Toggles just the sprite renderer; the ring object itself stays active.
void PlayspaceManager::SetRingSprite(bool on) {
    if (dollHouseRingSprite)
        dollHouseRingSprite->SetEnabled(on);
}

// ---- Helpers ----

void PlayspaceManager::ToggleAvatar(bool show) {
    RemoteHeadManagerWithCustomHead* heads = RemoteHeadManagerWithCustomHead::Instance();
    if (!heads)
        return;
    for (const engine::Ref<engine::SceneObject>& avatar : heads->AvatarPrefabList)
        SetActive(avatar, show);
}

// Searches depth first, so with duplicate names a deep descendant of the first child wins over the
// second child itself. The comparison is exact, and null input gives null, which lets callers pass
// a model that may not be loaded.
engine::SceneObject* PlayspaceManager::GetChildByName(engine::SceneObject* from, std::string_view name) {
    if (!from)
        return nullptr;
    if (from->name() == name)
        return from;
    for (std::size_t i = 0; i < from->childCount(); ++i) {
        if (engine::SceneObject* found = GetChildByName(from->GetChild(i), name))
            return found;
    }
    return nullptr;
}

engine::SceneObject* PlayspaceManager::GetActiveChild(engine::SceneObject* object) {
    if (!object)
        return nullptr;
    for (std::size_t i = 0; i < object->childCount(); ++i) {
        if (object->GetChild(i)->activeSelf())
            return object->GetChild(i);
    }
    return nullptr;
}

// Derives the id from the text in currentRole, not from the currentRoleId field. Observer and host
// share 4, and any other text, including an empty one, gives 0.
std::int32_t PlayspaceManager::GetUserRoleId() const {
    if (currentRole == Constant::TRAINER_ROLE)
        return 2;
    if (currentRole == Constant::TRAINEE_ROLE)
        return 3;
    if (currentRole == Constant::OBSERVER_ROLE || currentRole == Constant::HOST_ROLE)
        return 4;
    return 0;
}

void PlayspaceManager::TapAndHold(std::function<void()> callback) {
    const float seconds = objectTapAndHoldTime;
    // The lambda captures nothing and takes the wait and callback as parameters, because a
    // coroutine copies its parameters into its own frame. Captures would live in this temporary
    // lambda object and be gone when the task resumes. A later change of objectTapAndHoldTime does
    // not affect a wait already running.
    tapAndHoldCoroutine = StartTask([](float wait, std::function<void()> then) -> engine::Task {
        co_await engine::WaitForSeconds(wait);
        if (then)
            then();
    }(seconds, std::move(callback)));
}

void PlayspaceManager::StopTapAndHoldCoroutine() {
    // The check allows a stop when no hold was ever started, such as on a release without a press.
    if (tapAndHoldCoroutine.IsValid())
        tapAndHoldCoroutine.Stop();
}

// ---- Operations the scene may bind ----

void PlayspaceManager::InitializeApp() {
    projectTypeV = ProjectType::ObjectsPreviewMode;
}

// Prepares the stage for the full view rather than loading anything itself: the stage is shown,
// the table top ring hidden and projectTypeV switched.
void PlayspaceManager::LoadCurrentSpace() {
    SetActive(Stage, true);
    projectTypeV = ProjectType::FullViewExperience;
    SetActive(tableTopRing, false);
    VelmoraDebug::Log("LoadCurrentSpace -> " + ActiveText(Stage));
}

void PlayspaceManager::OnResetAnchor() {
    SetActive(Stage, true);
    SetActive(RealSizeModelContainer, true);
    if (DesignController* design = DesignController::Instance())
        design->ToggleCurrentPlatformUI(true);
    const TargetManager* targets = TargetManager::Instance();
    // With no space buttons there is nothing to view in full, so the objects preview is shown
    // instead. A missing target manager counts the same.
    if (!targets || targets->allSpaceButtons.empty()) {
        SetActive(ObjectsPreviewModeContainer, true);
        projectTypeV = ProjectType::ObjectsPreviewMode;
    } else {
        projectTypeV = ProjectType::FullViewExperience;
    }
    // Marks anchoring as done, so a later OnARMode shows its content without waiting for a
    // placement.
    if (ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance())
        anchors->isAnchorindDone = true;
    if (CameraManager* cameras = Cameras())
        cameras->ActivateARCamera();
}

void PlayspaceManager::SetAllMaterialsToUnlit(engine::SceneObject& root) {
    SetShader(root, "Unlit/Texture");
}

void PlayspaceManager::SetAllMaterialsToTransparent(engine::SceneObject& root) {
    SetShader(root, std::string(engine::Shader::kSeeThrough));
}

engine::Task PlayspaceManager::OnVideo360Close() {
    // The rest of the current frame finishes before anything is switched back.
    co_await engine::EndOfFrame();
    // Restored before the design controller is looked up, so the shared content returns even when
    // there is no controller.
    SetActive(SharedCollection, true);
    DesignController* design = DesignController::Instance();
    if (!design)
        co_return;
    SetActive(design->CameraManagerReference, true);
    SetActive(design->Video360Panel, false);
    if (design->MediaPlayerContainer)
        gameObject().scene().Destroy(design->MediaPlayerContainer.Get());
}

// ---- AR anchoring ----

void PlayspaceManager::ResetAnchorMobile() {
    // The order matters here: listeners hear of the coming reset first, then the anchored flag is
    // cleared, placement is announced, and the session is reset last. A missing hub skips the
    // announcements but not the reset.
    EventManager* hub = EventManager::Instance();
    if (hub)
        hub->BeforeResetAnchorInvoke();
    ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
    if (!anchors)
        return;
    anchors->isAnchorindDone = false;
    // Without AR support there is no placement to start. The cleared flag does no harm, since
    // OnARMode then shows content regardless of it.
    if (!anchors->isARSupported)
        return;
    engine::ARPointCloudManager* clouds = anchors->PointCloudManager();
    if (clouds)
        clouds->SetTrackablesActive(false);
    // Through the hub this reaches OnStartAnchorPlacement, which hides the content. The existing
    // point clouds are already inactive by then, and their manager is switched off only
    // afterwards.
    if (hub)
        hub->OnStartAnchorPlacementInvoke();
    if (clouds)
        clouds->SetEnabled(false);
    anchors->ResetARSession();
}

}  // namespace velmora
