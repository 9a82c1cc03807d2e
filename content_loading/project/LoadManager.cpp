#include "content_loading/project/LoadManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "collaboration/MultiNetworkHandler.h"
#include "collaboration/NetworkDirector.h"
#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "collaboration/SocketNetworkManager.h"
#include "content_loading/cache/CachedAsset.h"
#include "content_loading/cache/CachedAssetHandler.h"
#include "content_loading/download/DownloadManager.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "core/records/SpaceResponseData.h"
#include "core/state/VelmoraManager.h"
#include "engine/archive/ArchiveAssetLoad.h"
#include "engine/archive/ArchiveLoad.h"
#include "engine/archive/ArchiveTemplate.h"
#include "engine/archive/ContentArchive.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Hash128.h"
#include "engine/web/WebRequest.h"
#include "stage/ARAnchorPlacementManager.h"
#include "stage/FurnitureReferenceManger.h"
#include "stage/PlayspaceManager.h"
#include "stage/TargetManager.h"
#include "training/AgentTrainingUI.h"
#include "training/SlideDeckManager.h"
#include "ui/UIManager.h"
#include "viewers/DollhouseAnnotationManager.h"

namespace velmora {
namespace {

PlayspaceManager* Playspace() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->playspaceManager.Get() : nullptr;
}

SpaceManager* Spaces() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->spaceManager.Get() : nullptr;
}

PlatformUI* CurrentPlatformUI() {
    UIManager* ui = UIManager::Instance();
    return ui ? ui->CurrentPlatformUI() : nullptr;
}

void GoToScreen(ScreenType screen) {
    if (UIManager* ui = UIManager::Instance())
        ui->GoToScreen(screen);
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Address, cache sub-name and version text of a first section whose reply the
// loader reads.
struct SectionFetch {
    std::string address;
    const char* subName = "";
    const char* version = "";
    const char* logLine = "";
};

std::optional<SectionFetch> FetchFor(const ProjectSection& section) {
    const APIManager* api = APIManager::Instance();
    if (!api)
        return std::nullopt;
    const ProjectSectionAPI& addresses = api->GetAppConfig().projectSectionAPI;
    const std::int32_t project = section.ProjectID;
    const std::int32_t id = section.ProjectSectionID;
    switch (static_cast<ProjectSectionType>(section.SectionID)) {
        case ProjectSectionType::Image:
            return SectionFetch{addresses.ApiGetProjectsForGallery(project, id), "Gallery", "Gallery",
                                "GetGalleryDataResponse -> {0}   {1}"};
        case ProjectSectionType::Video:
            return SectionFetch{addresses.ApiGetVideoDataForProject(project, id), "Videos", "Videos",
                                "GetVideoDataResponse -> {0}   {1}"};
        case ProjectSectionType::Space:
            return SectionFetch{addresses.ApiGetAssetDataForProject3DSpace(project, id), "Spaces", "Spaces",
                                ""};
        case ProjectSectionType::PanoImage:
            return SectionFetch{addresses.ApiGetProjectsForPano(project, id), "Pano", "Pano",
                                "GetPanoDataResponse -> {0}   {1}"};
        default:
            return std::nullopt;
    }
}

void ReadReply(ProjectSectionType type, const std::string& text) {
    switch (type) {
        case ProjectSectionType::Image: {
            VelmoraDebug::Log("ApiGetProjectsForGallery Data Responnse -> " + text);
            ProjectSectionGalleryRespnse reply;
            engine::json::Parse(text, reply);
            break;
        }
        case ProjectSectionType::Video: {
            VelmoraDebug::Log("ApiGetProjectsForVideoGallery Data Responnse -> " + text);
            ProjectSectionVideoRespnse reply;
            engine::json::Parse(text, reply);
            break;
        }
        default: {
            VelmoraDebug::Log("ApiGetProjectsForPanos Data Responnse -> " + text);
            ProjectSectionPanoRespnse reply;
            engine::json::Parse(text, reply);
            break;
        }
    }
}

}  // namespace

void LoadManager::OnEnable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnVelmoraHome.Add({this, &LoadManager::OnVelmoraHome});
}

void LoadManager::OnDisable() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnVelmoraHome.Remove({this, &LoadManager::OnVelmoraHome});
    DropWaits();
}

// --- Opening a project
// ---------------------------------------------------------------------

void LoadManager::LoadProject() {
    PlayspaceManager* playspace = Playspace();
    engine::Log::Info("<color=green> LOADPROJECT .... PrivateSessionId -> </color>" +
                      (playspace ? playspace->PrivateSessionId : std::string()));
    // A new load replaces whatever an earlier one still waits for.
    AbortProjectWork();
    GoToScreen(ScreenType::Loading);
    if (playspace)
        SetActive(playspace->agentTrainingUI, true);
    OpenProjectRecord();
}

// The state holder's record is opened when it is the record of the chosen
// project; a project chosen by id alone has its details fetched through the
// response cache first (offline, the copy cached by an earlier visit or by the
// one-time-code sign-in is used).
void LoadManager::OpenProjectRecord() {
    VelmoraManager* state = VelmoraManager::Instance();
    const std::int32_t projectId = state ? state->ProjectId() : 0;
    if (state && projectId != 0 && state->GetProject().data.ProjectId != projectId) {
        FetchProjectRecord(projectId);
        return;
    }
    LoadAllAssets();
}

void LoadManager::FetchProjectRecord(std::int32_t projectId) {
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    if (!downloads || !api) {
        FailLoad(DownloadErrors::NetworkHttpError, "No download manager");
        return;
    }
    loading_ = true;
    const std::uint64_t generation = loadGeneration_;
    const CachedAsset key({std::to_string(projectId), "Project"}, CachedAssetType::CachedResponses,
                          engine::Hash128::Compute("Project"));
    auto onComplete = [this, generation, projectId](const CachedAssetHandler& reply) {
        if (generation != loadGeneration_)
            return;
        sectionFetch_ = nullptr;
        Project project;
        if (!engine::json::Parse(reply.Text(), project) || project.data.ProjectId != projectId) {
            engine::Log::Error("Project " + std::to_string(projectId) +
                               ": the project details are unreadable");
            FailLoad(DownloadErrors::NetworkHttpError, "Unreadable project details");
            return;
        }
        VelmoraManager::Instance()->SetProject(project);
        LoadAllAssets();
    };
    auto onError = [this, generation](DownloadErrors kind, const std::string& text) {
        if (generation == loadGeneration_)
            FailLoad(kind, text);
    };
    const DownloadManager::FileFetch fetch = downloads->DownloadOrGetFromCache(
        api->GetAppConfig().projectAPI.ProjectDetailsByProjectId(projectId), key, onComplete, onError);
    if (generation == loadGeneration_ && fetch.request && !fetch.request->IsDisposed() && loading_)
        sectionFetch_ = fetch.request;
}

void LoadManager::LoadAllAssets() {
    loading_ = true;
    if (EventManager* hub = EventManager::Instance())
        hub->BeforeProjectLoadInvoke();
    VelmoraManager* state = VelmoraManager::Instance();
    if (state) {
        std::error_code error;
        const std::string& folder = state->ProjectCachePath();
        if (!folder.empty() && !std::filesystem::exists(folder, error))
            std::filesystem::create_directories(folder, error);
        if (error)
            engine::Log::Error("Cannot create the project cache folder: " + error.message());
    }
    ProcessProjectSections();
}

void LoadManager::TakeProjectRecord() {
    VelmoraManager* state = VelmoraManager::Instance();
    currentProject = state ? state->GetProject() : Project();
    const std::string folder = state ? state->ProjectCachePath() : std::string();
    for (SpawnableSpace& space : currentProject.data.floors)
        space.projectCachePath = folder;
    for (SpawnableObject& object : currentProject.data.objects)
        object.projectCachePath = folder;
}

void LoadManager::ProcessProjectSections() {
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance()) {
        for (const auto& avatar : heads->AvatarPrefabList)
            SetActive(avatar, false);
    }
    TakeProjectRecord();
    const std::vector<ProjectSection>& sections = currentProject.data.projectSections;
    if (sections.empty()) {
        CompleteLoad();
        return;
    }
    if (PlatformUI* ui = CurrentPlatformUI(); ui && ui->projectSectionScreen)
        ui->projectSectionScreen->InstantiateProjectSectionButtons(sections);

    const ProjectSection& first = sections.front();
    engine::Log::Info("ProcessProjectSections -> " + std::to_string(first.SectionID) + "   " +
                      std::to_string(first.ProjectID) + "     " + std::to_string(first.ProjectSectionID));
    FetchFirstSection(first);
}

void LoadManager::FetchFirstSection(const ProjectSection& section) {
    const std::optional<SectionFetch> fetch = FetchFor(section);
    DownloadManager* downloads = DownloadManager::Instance();
    if (!fetch || !downloads) {
        // Contacts, timelines and 360 videos need nothing before the project view
        // opens; the section panel fetches their data itself.
        CompleteLoad();
        return;
    }
    const std::string ids =
        std::to_string(section.ProjectID) + "   " + std::to_string(section.ProjectSectionID);
    if (section.SectionID == static_cast<std::int32_t>(ProjectSectionType::Space)) {
        if (auto* rooms = MultiNetworkHandler::Instance())
            rooms->DisconnectAudioChannel();
        engine::Log::Info("GetSceneDataResponse -> " + ids);
    } else {
        VelmoraDebug::Log(std::string(fetch->logLine) + ids);
    }

    const std::uint64_t generation = loadGeneration_;
    const CachedAsset key(
        {std::to_string(section.ProjectID), fetch->subName + std::to_string(section.ProjectSectionID)},
        CachedAssetType::CachedResponses, engine::Hash128::Compute(fetch->version));
    auto onComplete = [this, generation, section](const CachedAssetHandler& reply) {
        if (generation != loadGeneration_)
            return;
        sectionFetch_ = nullptr;
        OnFirstSectionReply(section, reply);
    };
    auto onError = [this, generation](DownloadErrors kind, const std::string& text) {
        if (generation == loadGeneration_)
            FailLoad(kind, text);
    };
    const DownloadManager::FileFetch started =
        downloads->DownloadOrGetFromCache(fetch->address, key, onComplete, onError);
    if (generation == loadGeneration_ && loading_ && started.request && !started.request->IsDisposed())
        sectionFetch_ = started.request;
}

void LoadManager::OnFirstSectionReply(const ProjectSection& section, const CachedAssetHandler& reply) {
    const auto type = static_cast<ProjectSectionType>(section.SectionID);
    if (type == ProjectSectionType::Space) {
        OnSpaceReply(reply);
        return;
    }
    // Galleries, videos and 360-image sets are opened by the section panel once
    // the project has loaded; the viewers' own completion events come only after
    // that, so the load completes now.
    ReadReply(type, reply.Text());
    CompleteLoad();
}

void LoadManager::OnSpaceReply(const CachedAssetHandler& reply) {
    const std::string text = CustomExtensions::SanitizeJson(reply.Text());
    engine::Log::Info("ApiGetSpace Data Responnse -> " + text);
    SpaceResponseData response;
    engine::json::Parse(text, response);
    spaceAssetDataArray = response.data.assetdata;
    SpaceManager* spaces = Spaces();
    if (spaceAssetDataArray.empty() || !spaces) {
        // A space section without spaces opens the project view with nothing to
        // show.
        CompleteLoad();
        return;
    }
    StartSpaceWait();
    engine::Log::Info("<color=green> spaceAssetDataArray[0] -> </color> " +
                      spaceAssetDataArray[0].MediaFilePath + " ");
    const SpaceAssetData first = spaceAssetDataArray[0];
    spaces->LoadSpace(first);
}

void LoadManager::CompleteLoad() {
    loading_ = false;
    ValidateProject(true);
}

void LoadManager::FailLoad(DownloadErrors kind, const std::string& text) {
    sectionFetch_ = nullptr;
    loading_ = false;
    DropWaits();
    if (kind == DownloadErrors::ContentUnavailable) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnContentUnavailableInvoke(text);
    }
    GoToScreen(ScreenType::Home);
}

// --- The space wait
// --------------------------------------------------------------------------

void LoadManager::StartSpaceWait() {
    DropWaits();
    EventManager* hub = EventManager::Instance();
    SpaceManager* spaces = Spaces();
    if (!hub || !spaces)
        return;
    pendingWait_ = Wait::Space;
    hub->OnSpaceLoadComplete.Add({this, &LoadManager::OnLoadFirstSpace});
    hub->OnSpaceDownloadCancel.Add({this, &LoadManager::BackToProjectList});
    spaces->OnSpaceLoadFailed.Add({this, &LoadManager::OnFirstSpaceFailed});
}

void LoadManager::DropWaits() {
    if (pendingWait_ == Wait::None)
        return;
    pendingWait_ = Wait::None;
    if (EventManager* hub = EventManager::Instance()) {
        hub->OnSpaceLoadComplete.Remove({this, &LoadManager::OnLoadFirstSpace});
        hub->OnSpaceDownloadCancel.Remove({this, &LoadManager::BackToProjectList});
    }
    if (SpaceManager* spaces = Spaces())
        spaces->OnSpaceLoadFailed.Remove({this, &LoadManager::OnFirstSpaceFailed});
}

// A raise that began before the wait was dropped still reaches these handlers;
// they act only while their wait is pending, so one cancel tears the project
// down once.
void LoadManager::OnLoadFirstSpace(const SpaceAssetData&) {
    if (pendingWait_ != Wait::Space)
        return;
    DropWaits();
    CompleteLoad();
}

void LoadManager::OnFirstSpaceFailed(const SpaceAssetData& space) {
    if (pendingWait_ != Wait::Space)
        return;
    engine::Log::Error("Project load failed: space " + std::to_string(space.SectionObjectID) +
                       " could not be loaded");
    // The space manager already raised OnContentUnavailable where that was the
    // cause.
    FailLoad(DownloadErrors::NetworkHttpError, "");
}

void LoadManager::BackToProjectList() {
    if (pendingWait_ == Wait::None)
        return;
    DropWaits();
    UnloadProject(true);
}

// --- The latch
// -------------------------------------------------------------------------------

void LoadManager::ValidateProject(bool isInitialLoad) {
    if (isProjectLoadingComplete)
        return;
    if (isInitialLoad)
        isInitialLoadComplete = true;
    else if (!isInitialLoadComplete)
        return;
    isInitialLoadComplete = false;
    isProjectLoadingComplete = true;
    VelmoraManager* state = VelmoraManager::Instance();
    const Project project = state ? state->GetProject() : currentProject;
    engine::Log::Info("<color=green> <b>Project Load complete:</b> <i>True</i> </color> -> " +
                      project.data.ProjectName);
    if (EventManager* hub = EventManager::Instance())
        hub->OnProjectLoadCompleteInvoke(project);
}

// --- Teardown
// --------------------------------------------------------------------------------

void LoadManager::AbortProjectWork() {
    ++loadGeneration_;
    loading_ = false;
    DropWaits();
    if (sectionFetch_) {
        WebRequestPtr request = std::move(sectionFetch_);
        if (!request->IsDisposed())
            request->Abort();
    }
    if (SpaceManager* spaces = Spaces())
        spaces->StopLoading();
    StopAllTasks();  // the catalogue loads
}

void LoadManager::UnloadProject(bool unloadAllLoadedObjects, const std::string& privateSession,
                                const std::string& previousAudioChannel, bool back) {
    AbortProjectWork();
    PlayspaceManager* playspace = Playspace();
    if (playspace) {
        playspace->ActiveFloor = nullptr;
        playspace->LastMeepleFloorPosition = PlayspaceManager::kNoFloor;
        playspace->CurrentFloorOffset = 0.0f;
    }
    PlatformUI* ui = CurrentPlatformUI();
    if (ui && ui->menuManager) {
        MenuManager& menus = *ui->menuManager;
        menus.HideMenu();
        menus.objectFamilies.clear();
        menus.DestroyObjectFamilyButtons();
        menus.CatalogItems.clear();
    }
    if (auto* slides = SlideDeckManager::Instance(); slides && slides->LoadScreen)
        slides->LoadScreen->gameObject().SetActive(false);
    if (auto* annotations = DollhouseAnnotationManager::Instance()) {
        annotations->HideActiveAnnotation();
        annotations->IsRealScaleAnnotation = false;
    }
    if (auto* relay = SocketNetworkManager::Instance()) {
        relay->AvailableRoomUsers = {};
        relay->LeaveServer();
        relay->UserId = 0;
    }
    if (auto* rooms = MultiNetworkHandler::Instance())
        rooms->DisconnectAudioChannel();
    if (playspace)
        playspace->AutoStartTraining = -1;
    if (SpaceManager* spaces = Spaces())
        spaces->UnloadCurrentSpace();
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance())
        heads->RefreshUserListUI();
    TargetManager* targets = TargetManager::Instance();
    if (targets)
        targets->allSpawnableObjectButtons.clear();
    UnloadAllLoadedArchives(unloadAllLoadedObjects);

    if (privateSession.empty()) {
        GoToScreen(ScreenType::Home);
    } else if (playspace) {
        playspace->PrivateSessionId = privateSession;
        playspace->PreviousAudioChannel = previousAudioChannel;
        playspace->backButton = back;
    }
    if (auto* director = NetworkDirector::Instance())
        director->currentSpaceId = -2;
    if (targets)
        targets->ResetReference();
    if (auto* furniture = FurnitureReferenceManger::Instance())
        furniture->ResetReference();
    if (playspace)
        SetActive(playspace->Stage, false);
    if (auto* rooms = MultiNetworkHandler::Instance())
        rooms->audioChannel.clear();
    if (auto* training = AgentTrainingUI::Instance()) {
        training->ResetTrainingUi();
        training->CloseAll();
    }
    if (playspace) {
        playspace->Positions = {};
        playspace->MrModeElementsDictionary.clear();
        SetActive(playspace->agentTrainingUI, false);
    }
    if (ui && ui->projectScreen)
        SetActive(ui->projectScreen->CurrentUserListPanel, false);
    allSpawnables.clear();
    isProjectLoadingComplete = false;
    if (auto* anchors = ARAnchorPlacementManager::Instance())
        anchors->CleanUpArObjects();

    if (!privateSession.empty()) {
        VelmoraManager* state = VelmoraManager::Instance();
        if (state && state->loadManager)
            state->loadManager->LoadProject();
        return;
    }
    if (EventManager* hub = EventManager::Instance())
        hub->OnProjectUnloadedInvoke();
}

void LoadManager::ResetProject() {
    if (auto* annotations = DollhouseAnnotationManager::Instance())
        annotations->HideActiveAnnotationSynced();
    if (currentProject.data.floors.empty()) {
        engine::Log::Warning("ResetProject: the project lists no space to return to");
        return;
    }
    if (auto* director = NetworkDirector::Instance())
        director->LoadSpace(currentProject.data.floors.front().Id(), "");
}

// --- Catalogue objects
// -----------------------------------------------------------------------

void LoadManager::LoadSpawnableObject(const SpawnableObject& spawnableObject,
                                      std::function<void()> onComplete) {
    StartTask(LoadSpawnableObjectTask(spawnableObject.Id(), std::move(onComplete)));
}

engine::Task LoadManager::LoadSpawnableObjectTask(std::int32_t objectId, std::function<void()> onComplete) {
    auto& objects = currentProject.data.objects;
    const auto entry =
        std::find_if(objects.begin(), objects.end(),
                     [objectId](const SpawnableObject& object) { return object.Id() == objectId; });
    if (entry == objects.end()) {
        VelmoraDebug::LogError("Invalid Space Object: Could not find object with Id " +
                               std::to_string(objectId));
        co_return;
    }
    // The project record's own entry receives the built object. The nested load is started on
    // this component too, so that a teardown stops it with its caller.
    co_await StartTask(LoadArchive(ArchiveLoaderInfo(&*entry, entry->Id(), entry->TimeStamp, false)));
    if (onComplete)
        onComplete();
}

engine::Task LoadManager::LoadArchive(ArchiveLoaderInfo info) {
    SpawnableBase& record = *info.Loadable;
    const std::string path = record.CachedArchivePath();
    VelmoraDebug::Log("Loading model from: " + path);
    std::string error;
    std::string result;
    std::shared_ptr<engine::ContentArchive> archive;
    if (!path.empty()) {
        const std::shared_ptr<engine::ArchiveLoad> opening = engine::ContentArchive::LoadFromFileAsync(path);
        co_await engine::WaitUntilDone(*opening);
        archive = opening->Archive();
    }
    const std::string label = std::string(record.ClassName()) + " " + std::to_string(record.Id());
    if (!archive) {
        error =
            "Unable to load asset bundle for <b>Spawnable Object " + std::to_string(record.Id()) + "</b>.";
    } else {
        loadedArchives.push_back(archive);
        const std::shared_ptr<engine::ArchiveAssetLoad> templates = archive->LoadAllAssetsAsync();
        co_await engine::WaitUntilDone(*templates);
        auto* object = dynamic_cast<SpawnableObject*>(&record);
        if (const std::shared_ptr<engine::ArchiveTemplate> first = templates->Asset(); first && object) {
            engine::Scene& scene = gameObject().scene();
            engine::SceneObject& root = scene.CreateObject("SpawnableObject" + std::to_string(record.Id()));
            engine::SceneObject& copy = first->Instantiate(scene, &root);
            copy.transform().SetPositionAndRotation(engine::Vector3(0.0f), engine::IdentityRotation());
            OrganizeSpawnableObject(root, *object);
            result = "Finished loading asset bundle: " + std::string(record.ClassName()) +
                     std::to_string(record.Id()) + ": " + path;
        } else {
            error = "Failed to load asset bundle for <b>Spawnable Object " + std::to_string(record.Id()) +
                    "</b>. Please follow guidelines of creating <i>Spawnable "
                    "Object</i> asset bundles.";
            OnArchiveLoadError(record);
        }
        archive->Unload(false);
    }
    engine::ContentArchive::ReleaseUnusedAssets();
    if (error.empty())
        VelmoraDebug::Log(result);
    else
        VelmoraDebug::LogError(error);
}

void LoadManager::OrganizeSpawnableObject(engine::SceneObject& root, SpawnableObject& record) {
    VelmoraDebug::Log("<b>------> OrganizeModel : </b>SpawnableObject");
    if (spawnableContainer)
        root.SetParent(spawnableContainer.Get(), true);
    record.SetSpawnableObjectGO(&root);
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(false)) {
        if (&renderer->gameObject() != &root)
            renderer->gameObject().AddComponent<engine::BoxCollider>();
    }
    if (TargetManager* targets = TargetManager::Instance())
        targets->allSpawnableItems.emplace_back(&root);
}

void LoadManager::OnArchiveLoadError(SpawnableBase& record) {
    engine::SceneObject* button = record.ButtonGO();
    if (!dynamic_cast<SpawnableObject*>(&record) || !button)
        return;
    if (TargetManager* targets = TargetManager::Instance())
        std::erase(targets->allSpawnableObjectButtons, &record);
    std::erase(allSpawnables, &record);
    gameObject().scene().Destroy(button);
}

void LoadManager::UnloadAllLoadedArchives(bool unloadAllLoadedObjects) {
    for (const std::shared_ptr<engine::ContentArchive>& archive : loadedArchives) {
        if (archive && archive->IsLoaded())
            archive->Unload(unloadAllLoadedObjects);
    }
    loadedArchives.clear();
    engine::ContentArchive::ReleaseUnusedAssets();
}

}  // namespace velmora
