#include "collaboration/NetworkDirector.h"

#include <chrono>

#include "collaboration/DirectorAccess.h"
#include "collaboration/SocketNetworkManager.h"
#include "collaboration/records/DollhouseAnnotationSyncData.h"
#include "collaboration/records/ModelSyncData.h"
#include "collaboration/records/ProjectSectionData.h"
#include "collaboration/records/ProjectSectionObjectSelectionData.h"
#include "core/events/EventManager.h"
#include "core/platform/Constants.h"
#include "core/state/VelmoraManager.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "stage/camera/CameraManager.h"
#include "stage/interactables/FurnitureController.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/scenarios/ScenarioManager.h"
#include "ui/UIManager.h"
#include "ui/project/ProjectSectionScreen.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

using director_detail::HideMenus;
using director_detail::Playspace;
using director_detail::SendCmd;

constexpr const char* kSyncModelData = "SyncModelData";
constexpr const char* kSyncMeeple = "_SyncMeeple";
constexpr const char* kLoadSpaceNew = "_LoadSpaceNew";
constexpr const char* kSyncDollhouseAnnotation = "_SyncDollhouseAnnotation";

CameraManager* Cameras() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->cameraManager.Get() : nullptr;
}

ProjectSectionScreen* SectionScreen() {
    PlatformUI* set = director_detail::CurrentSet();
    return set ? set->projectSectionScreen.Get() : nullptr;
}

// Whole seconds since 1970-01-01 UTC, the fraction cut off.
std::int32_t SecondsSinceEpoch() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

std::int32_t NetworkDirector::RelayUserId() {
    const SocketNetworkManager* relay = SocketNetworkManager::Instance();
    return relay ? relay->UserId : 0;
}

// ---- Spaces and sections ----

void NetworkDirector::LoadSpace(std::int32_t spaceId, const std::string& scenarioTitle) {
    if (AgentTrainingUI* training = AgentTrainingUI::Instance())
        training->ResetTrainingDemo();
    ScenarioData record;
    record.userId = RelayUserId();
    record.spaceId = spaceId;
    record.scenarioTitle = scenarioTitle;
    if (SocketNetworkManager* relay = SocketNetworkManager::Instance())
        relay->SendDelCmdData(kSyncMeeple);
    SendCmd(kLoadSpaceNew, engine::json::ToString(record));
    // The other members hide the annotation of the space this member leaves; this hide is not
    // applied here.
    DollhouseAnnotationSyncData hide;
    hide.spaceId = currentSpaceId;
    hide.action = DollhouseAnnotationSyncData::kHide;
    SendCmd(kSyncDollhouseAnnotation, engine::json::ToString(hide));
    engine::Log::Info("_LoadSpaceNew -> " + std::to_string(spaceId) + "  " + scenarioTitle);
    _LoadSpaceNew(record, true);
}

void NetworkDirector::_LoadSpaceNew(const ScenarioData& scenarioData, bool offlinedata) {
    if (!offlinedata && scenarioData.userId == RelayUserId())
        return;
    PlayspaceManager* playspace = Playspace();
    if (playspace && scenarioData.spaceId != currentSpaceId)
        playspace->currentFloorId = scenarioData.spaceId;
    // A scenario button's load names its scenario: that scenario starts.
    if (ScenarioManager* scenarios = ScenarioManager::Instance();
        scenarios && !scenarioData.scenarioTitle.empty())
        scenarios->StartScenario(scenarioData.spaceId, scenarioData.scenarioTitle);
}

void NetworkDirector::SyncDollhouseAnnotation(std::int32_t spaceId, const std::string& annotatedObject,
                                              std::int32_t action) {
    DollhouseAnnotationSyncData record;
    record.spaceId = spaceId;
    record.annotatedObject = annotatedObject;
    record.action = action;
    SendCmd(kSyncDollhouseAnnotation, engine::json::ToString(record));
    _SyncDollhouseAnnotation(record);
}

void NetworkDirector::_SyncDollhouseAnnotation(const DollhouseAnnotationSyncData& data) {
    DollhouseAnnotationManager* annotations = DollhouseAnnotationManager::Instance();
    if (!annotations || annotations->CurrentSpaceId() != data.spaceId)
        return;
    if (data.action == DollhouseAnnotationSyncData::kHide)
        annotations->HideActiveAnnotation();
    else if (data.action == DollhouseAnnotationSyncData::kShow)
        annotations->ShowAnnotation(data.annotatedObject);
}

void NetworkDirector::SyncProjectSectionSelection(const ProjectSection& section) {
    ProjectSectionData record;
    record.UserID = RelayUserId();
    record.projectSection = section;
    _SyncProjectSectionSelection(engine::json::ToString(record), true);
}

void NetworkDirector::_SyncProjectSectionSelection(const std::string& json, bool offlinedata) {
    ProjectSectionData record;
    if (!engine::json::Parse(json, record)) {
        engine::Log::Error("_SyncProjectSectionSelection: the section selection is unreadable");
        return;
    }
    if (!offlinedata && record.UserID == RelayUserId())
        return;
    if (ProjectSectionScreen* screen = SectionScreen())
        screen->SyncProjectSectionSelection(record.projectSection);
}

void NetworkDirector::SyncSpaceSelection(const ProjectSection& section, std::int32_t sectionObjectId) {
    ProjectSectionObjectSelectionData record;
    record.ProjectSectionData = section;
    record.SectionObjectID = sectionObjectId;
    record.UserId = RelayUserId();
    _SyncSpaceSelection(engine::json::ToString(record), true);
}

void NetworkDirector::_SyncSpaceSelection(const std::string& json, bool offlinedata) {
    ProjectSectionObjectSelectionData record;
    if (!engine::json::Parse(json, record)) {
        engine::Log::Error("_SyncSpaceSelection: the space selection is unreadable");
        return;
    }
    if (!offlinedata && record.UserId == RelayUserId())
        return;
    if (ProjectSectionScreen* screen = SectionScreen())
        screen->SyncSpaceSelection(record);
}

// ---- Menus ----

void NetworkDirector::BringUpMenu(std::int32_t shelfId, std::int32_t status, std::int32_t type,
                                  std::int32_t currentPosId, std::int32_t subtype) {
    ActiveStatusData record;
    record.userId = RelayUserId();
    record.FurnitureId = shelfId;
    record.enabled = status != 0;
    record.menutype = type;
    record.posid = currentPosId;
    record.subMenutype = subtype;
    _BringUpMenu(record, true);
}

void NetworkDirector::_BringUpMenu(const ActiveStatusData& asd, bool offlinedata) {
    if (!offlinedata && asd.userId == RelayUserId())
        return;
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    const bool registered = registry && registry->Find(asd.FurnitureId);
    if (registered)
        registry->getFurnitureHoldersById(asd.FurnitureId);
    PlayspaceManager* playspace = Playspace();
    FurnitureController* active = playspace ? playspace->ActiveFurnitureObject.Get() : nullptr;
    if (asd.enabled && registered && active) {
        active->BringUpMenu(asd.menutype, asd.subMenutype, asd.posid);
        return;
    }
    HideMenus();
}

// ---- Furniture ----

void NetworkDirector::NetworkMoveFurniture(std::int32_t id, const engine::Vector3& localPosition,
                                           const engine::Quaternion& localRotation) {
    FurnitureReferenceManger* registry = FurnitureReferenceManger::Instance();
    const FurnitureReferenceManger::FurnitureControllerHolder* pair = registry ? registry->Find(id) : nullptr;
    if (!pair || !pair->Realsize) {
        engine::Log::Error("NetworkMoveFurniture: no interactable has the id " + std::to_string(id));
        return;
    }
    registry->getFurnitureHoldersById(id);
    const FurnitureController& real = *pair->Realsize;
    const bool rotatesItself = real.familyName == Constant::FAMILY_ONWALL;
    for (FurnitureController* copy : {pair->Realsize.Get(), pair->Dollhouse.Get()}) {
        engine::SceneObject* wrapper = copy ? copy->Wrapper() : nullptr;
        if (!wrapper)
            continue;
        wrapper->transform().SetLocalPosition(localPosition);
        if (rotatesItself)
            copy->transform().SetLocalRotation(localRotation);
        else
            wrapper->transform().SetLocalRotation(localRotation);
    }
    ModelSyncData record;
    record.position = localPosition;
    record.rotation = localRotation;
    record.id = id;
    record.spaceId = currentSpaceId;
    record.isAlive = true;
    record.type = real.objectId;
    record.parentId = real.parentId;
    SendCmd(kSyncModelData, engine::json::ToString(record));
}

void NetworkDirector::destroyFurniture(std::int32_t id) {
    ModelSyncData record;
    record.id = id;
    record.spaceId = currentSpaceId;
    record.isAlive = false;
    SendCmd(kSyncModelData, engine::json::ToString(record));
}

// ---- Meeples ----

void NetworkDirector::RemoteMeeplePlaced(const engine::Vector3& point) {
    PlayspaceManager* playspace = Playspace();
    if (!playspace)
        return;
    const float k = playspace->ScaleRatio().value_or(1.0f);
    const engine::Vector3 onFloor(point.x, point.y - playspace->CurrentFloorOffset / k, point.z);
    SerializedVectorThree record;
    record.Pos = playspace->CalculateTeleportLocation(onFloor);
    record.index = playspace->ActiveFloor ? playspace->ActiveFloor->Index : -1;
    record.UserId = RelayUserId();
    record.timeStamp = SecondsSinceEpoch();
    if (const SocketNetworkManager* relay = SocketNetworkManager::Instance())
        record.userName = relay->userName;
    SendCmd(kRemoteMeeplePlaced, engine::json::ToString(record));
    _RemoteMeeplePlaced(record, true);
}

// The gate drops teleports of other members that are not newer than the last one applied. An own
// drop always applies: two drops within one second carry the same whole-second stamp.
void NetworkDirector::_RemoteMeeplePlaced(const SerializedVectorThree& record, bool offlinedata) {
    const auto stamp = FunctionTimeStamp.find(kRemoteMeeplePlaced);
    const bool stale = stamp != FunctionTimeStamp.end() && stamp->second >= record.timeStamp;
    if (stale && !offlinedata)
        return;
    if (!stale)
        FunctionTimeStamp[kRemoteMeeplePlaced] = record.timeStamp;
    PlayspaceManager* playspace = Playspace();
    if (playspace && (offlinedata || record.UserId != RelayUserId())) {
        playspace->TeleportToLocation(record.Pos, record.index);
        const CameraManager* cameras = Cameras();
        EventManager* hub = EventManager::Instance();
        if (cameras && hub && cameras->cameraMode == CameraMode::OrbitMode)
            hub->OnFreeLookModeInvoke();
        if (playspace->ActiveFloor && playspace->ActiveFloor->Index == record.index &&
            playspace->CurrentMeeple)
            playspace->CurrentMeeple->SetActive(true);
    }
    engine::Log::Info(std::string("_RemoteMeeplePlaced -> ") + (offlinedata ? "True" : "False"));
}

void NetworkDirector::ServerSyncMeeple(const engine::Vector3& localPosition,
                                       const engine::Quaternion& localRotation) {
    TransformData record;
    record.userId = RelayUserId();
    record.id = 0;
    record.position = localPosition;
    record.rotation = localRotation;
    SendCmd(kSyncMeeple, engine::json::ToString(record));
    _SyncMeeple(record, true);
}

void NetworkDirector::_SyncMeeple(const TransformData& td, bool offlinedata) {
    if (!offlinedata && td.userId == RelayUserId())
        return;
    engine::Log::Info("_SyncMeeple : " + engine::json::ToString(td));
    PlayspaceManager* playspace = Playspace();
    if (playspace && playspace->RoamingMeeple) {
        playspace->RoamingMeeple->transform().SetLocalPosition(td.position);
        playspace->RoamingMeeple->transform().SetLocalRotation(td.rotation);
    }
    if (!UserTeleportEvent.Empty())
        UserTeleportEvent.Invoke();
}

}  // namespace velmora
