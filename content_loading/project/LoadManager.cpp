/*
 * Opens a project, tears it down again and builds its catalogue objects on demand. Control runs
 * from LoadProject through the project record and the reply of the first section to CompleteLoad
 * or FailLoad, partly across network callbacks and space events. loadGeneration_ tells a callback
 * whether its load is still the current one, pendingWait_ tells the space handlers whether their
 * event counts, and isProjectLoadingComplete holds the completion event to one per load.
 * AbortProjectWork has to run before a new load or a teardown touches this state. Catalogue
 * objects load apart from that path, as tasks that find their record by id in currentProject.
 */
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
#include "content_loading/replies/ReplyCheck.h"
#include "content_loading/replies/SectionReplyFetch.h"
#include "content_loading/replies/SpaceReplyReader.h"
#include "content_loading/space/SpaceManager.h"
#include "core/config/APIManager.h"
#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/platform/VelmoraDebug.h"
#include "core/records/ProjectSectionGalleryRespnse.h"
#include "core/records/ProjectSectionType.h"
#include "core/records/ProjectSectionVideoRespnse.h"
#include "core/service/StorageAddress.h"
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
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/interactables/FurnitureReferenceManger.h"
#include "stage/playspace/PlayspaceManager.h"
#include "stage/interactables/TargetManager.h"
#include "training/runner/AgentTrainingUI.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/UIManager.h"
#include "ui/project/DesignController.h"
#include "viewers/annotations/DollhouseAnnotationManager.h"
#include "viewers/hover/AnnotationManager.h"
#include "viewers/walkthrough/PanoramaManager.h"

namespace velmora {
namespace {

// Null when the state holder or its playspace manager is absent, so callers test the result before
// use; Spaces and CurrentPlatformUI follow the same rule.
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

// Space replies never get here, because OnFirstSectionReply hands them to OnSpaceReply first; the
// default branch takes what is neither an image nor a video section.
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
    // The hub and the space manager hold handlers bound to this object, so a wait still pending
    // has to be taken off them here as well.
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
    // Comes last because the whole load can finish inside this call, for instance when the project
    // lists no sections; showing the loading screen after it would cover the opened project.
    OpenProjectRecord();
}

// The state holder's record is opened when it is the record of the chosen
// project; a project chosen by id alone has its details fetched through the
// response cache first (offline, the copy cached by an earlier visit or by the
// one-time-code sign-in is used).
void LoadManager::OpenProjectRecord() {
    VelmoraManager* state = VelmoraManager::Instance();
    const std::int32_t projectId = state ? state->ProjectId() : 0;
    // With chosen id 42 and a held record of project 17 the details are fetched; with 42 and 42
    // the held record is opened directly. Id 0 means no project was chosen by id, and the held
    // record is used as it is.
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
    // Set before the fetch starts, since the test after the call reads it to see whether the load
    // has already ended.
    loading_ = true;
    // AbortProjectWork raises the counter, which makes older callbacks stale. If this load runs as
    // generation 4 and another begins, the counter is 5, and a late reply or error of generation 4
    // returns without touching the new load.
    const std::uint64_t generation = loadGeneration_;
    const CachedAsset key({std::to_string(projectId), "Project"}, CachedAssetType::CachedResponses,
                          engine::Hash128::Compute("Project"));
    auto onComplete = [this, generation, projectId](const CachedAssetHandler& reply) {
        if (generation != loadGeneration_)
            return;
        sectionFetch_ = nullptr;
        Project project;
        // The id is compared here too because a copy served from the cache has not passed the
        // check given to this fetch, which looks at downloaded replies. Details of another project
        // must not be stored under the chosen id: OpenProjectRecord would then see a mismatch on
        // the next load.
        if (!engine::json::Parse(reply.Text(), project) || project.data.ProjectId != projectId) {
            engine::Log::Error("Project " + std::to_string(projectId) +
                               ": the project details are unreadable");
            FailLoad(DownloadErrors::NetworkHttpError, "Unreadable project details");
            return;
        }
        // Has to precede LoadAllAssets, which takes both the cache folder and the record to open
        // from the state holder.
        VelmoraManager::Instance()->SetProject(project);
        LoadAllAssets();
    };
    auto onError = [this, generation](DownloadErrors kind, const std::string& text) {
        if (generation == loadGeneration_)
            FailLoad(kind, text);
    };
    // The rules leave offlineWhenUnreachable on, so an unreachable service yields the cached
    // details or, without a copy, a ContentUnavailable error that FailLoad announces to the user
    // interface.
    const DownloadManager::FileFetch fetch =
        downloads->DownloadOrGetFromCache(api->GetAppConfig().projectAPI.ProjectDetailsByProjectId(projectId),
                                          key, onComplete, onError, {}, {ReplyChecks::Project(projectId)});
    // The callbacks may already have run inside the call. The request is kept only while this load
    // is current, still running and the request is live; otherwise a finished request could
    // overwrite the section fetch that onComplete has started, and AbortProjectWork would abort
    // the wrong one.
    if (generation == loadGeneration_ && fetch.request && !fetch.request->IsDisposed() && loading_)
        sectionFetch_ = fetch.request;
}

// Entered with the right record in the state holder, either directly or after the details were
// fetched. The event for listeners goes out before the folder is made and before currentProject is
// replaced.
void LoadManager::LoadAllAssets() {
    loading_ = true;
    if (EventManager* hub = EventManager::Instance())
        hub->BeforeProjectLoadInvoke();
    VelmoraManager* state = VelmoraManager::Instance();
    if (state) {
        // The error_code overloads report failure without throwing. A folder that cannot be
        // created is logged and the load goes on.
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
    // This is a copy, so later changes to the state holder's record do not show here. The
    // assignment replaces the floor and object lists, and pointers into the old ones, such as
    // those from FindCatalogueObject, are invalid afterwards.
    currentProject = state ? state->GetProject() : Project();
    const std::string folder = state ? state->ProjectCachePath() : std::string();
    // The folder is written into the copied entries only; it has to be done again whenever the
    // record is taken anew.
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
    // A project without sections is a valid, finished load, and the return also keeps front()
    // below from being called on an empty list.
    if (sections.empty()) {
        CompleteLoad();
        return;
    }
    if (PlatformUI* ui = CurrentPlatformUI(); ui && ui->projectSectionScreen)
        ui->projectSectionScreen->InstantiateProjectSectionButtons(sections);

    const ProjectSection& first = sections.front();
    engine::Log::Info("ProcessProjectSections -> " + std::to_string(first.SectionID) + "   " +
                      std::to_string(first.ProjectID) + "     " + std::to_string(first.ProjectSectionID));
    // Only the first section decides when the project counts as loaded. Buttons for the full list
    // were handed to the section screen above, so the remaining sections hold nothing up.
    FetchFirstSection(first);
}

void LoadManager::FetchFirstSection(const ProjectSection& section) {
    const APIManager* api = APIManager::Instance();
    DownloadManager* downloads = DownloadManager::Instance();
    std::optional<SectionReplyFetch> fetch =
        api ? SectionReplyFetch::For(section, api->GetAppConfig()) : std::nullopt;
    if (!fetch || !downloads) {
        // Contacts, timelines and 360 videos need nothing before the project view
        // opens; the section panel fetches their data itself.
        CompleteLoad();
        return;
    }
    if (section.SectionID == static_cast<std::int32_t>(ProjectSectionType::Space)) {
        if (auto* rooms = MultiNetworkHandler::Instance())
            rooms->DisconnectAudioChannel();
        engine::Log::Info(fetch->logLine);
    } else {
        VelmoraDebug::Log(fetch->logLine);
    }

    // The callbacks carry the generation for the same reason as in FetchProjectRecord, and
    // onComplete holds its own copy of the section, because the reference points into
    // currentProject, which a later load replaces.
    const std::uint64_t generation = loadGeneration_;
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
    // Only the check is moved out of the fetch description; the address and the key are still read
    // from it in the same call.
    const DownloadManager::FileFetch started = downloads->DownloadOrGetFromCache(
        fetch->address, fetch->key, onComplete, onError, {}, {std::move(fetch->check)});
    // When a cached gallery reply is delivered inside the call, CompleteLoad has already cleared
    // loading_, and nothing is stored. Storing it would leave a finished request for the next
    // abort.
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

// Ends in one of three ways: the load fails on an unreadable list, completes at once when there is
// nothing to wait for, or stays open until a space event arrives.
void LoadManager::OnSpaceReply(const CachedAssetHandler& reply) {
    const std::string text = reply.Text();
    engine::Log::Info("ApiGetSpace Data Responnse -> " + text);
    // A copy cached before replies were checked may still be unreadable.
    const std::optional<SpaceResponseData> response = SpaceReplyReader::Read(text);
    if (!response) {
        engine::Log::Error("The space list of the first section is unreadable");
        FailLoad(DownloadErrors::NetworkHttpError, "Unreadable space list");
        return;
    }
    spaceAssetDataArray = response->data.assetdata;
    SpaceManager* spaces = Spaces();
    if (spaceAssetDataArray.empty() || !spaces) {
        // A space section without spaces opens the project view with nothing to
        // show.
        CompleteLoad();
        return;
    }
    engine::Log::Info("<color=green> spaceAssetDataArray[0] -> </color> " +
                      spaceAssetDataArray[0].MediaFilePath + " ");
    // Copied out of the array, so the entry stays valid during LoadSpace even if something that
    // call triggers starts another load and refills spaceAssetDataArray.
    const SpaceAssetData first = spaceAssetDataArray[0];
    const SpaceAssetData* current = spaces->CurrentSpace();
    // The comparison goes by SectionObjectID, so a space that is already standing is recognised
    // even when the reply describes it in a new record. Waiting in that case would leave the load
    // open for good.
    if (current && current->SectionObjectID == first.SectionObjectID) {
        // Already standing: loading it again only refreshes the section panel and
        // raises nothing to wait for.
        spaces->LoadSpace(first);
        CompleteLoad();
        return;
    }
    // The handlers are registered before LoadSpace, because a space that succeeds or fails within
    // the call would otherwise raise its event with nobody listening.
    StartSpaceWait();
    spaces->LoadSpace(first);
}

// The common end of successful loads. loading_ is cleared before ValidateProject raises the
// completion event, so a listener that starts another load does not have its flag reset
// afterwards.
void LoadManager::CompleteLoad() {
    loading_ = false;
    ValidateProject(true);
}

// Ends the load without the completion event and without unloading the project. Request, flag and
// waits are cleared before listeners and the Home screen run, so they find no load in progress.
// Only ContentUnavailable is announced; other kinds just lead back to Home.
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
    // Clears an earlier wait first, so the three handlers are not registered a second time and one
    // event does not end the load twice.
    DropWaits();
    EventManager* hub = EventManager::Instance();
    SpaceManager* spaces = Spaces();
    if (!hub || !spaces)
        return;
    // DropWaits removes handlers only while this is not None, so it has to be set together with
    // the registrations below.
    pendingWait_ = Wait::Space;
    hub->OnSpaceLoadComplete.Add({this, &LoadManager::OnLoadFirstSpace});
    hub->OnSpaceDownloadCancel.Add({this, &LoadManager::BackToProjectList});
    spaces->OnSpaceLoadFailed.Add({this, &LoadManager::OnFirstSpaceFailed});
}

void LoadManager::DropWaits() {
    if (pendingWait_ == Wait::None)
        return;
    // Reset before the handlers are removed: a raise already under way may still call them, and
    // they return as soon as they see None. A second call to DropWaits returns at the top.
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
    // The wait ends before CompleteLoad, whose listeners may start another load with a wait of its
    // own; dropping afterwards would remove that new one.
    DropWaits();
    CompleteLoad();
}

// Passes NetworkHttpError to FailLoad, which raises the content event only for ContentUnavailable,
// so the user is not told twice about the same space.
void LoadManager::OnFirstSpaceFailed(const SpaceAssetData& space, const std::string& reason) {
    if (pendingWait_ != Wait::Space)
        return;
    engine::Log::Error("Project load failed: space " + std::to_string(space.SectionObjectID) +
                       " could not be loaded: " + reason);
    // The space manager already raised OnContentUnavailable where that was the
    // cause.
    FailLoad(DownloadErrors::NetworkHttpError, reason);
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
    // A latch. ValidateProject(true) on a fresh load sets it and raises the event; further calls
    // with either argument return here until AbortProjectWork or UnloadProject clears it. A call
    // with false on a fresh load returns below without an event unless isInitialLoadComplete is
    // set.
    if (isProjectLoadingComplete)
        return;
    if (isInitialLoad)
        isInitialLoadComplete = true;
    else if (!isInitialLoadComplete)
        return;
    isInitialLoadComplete = false;
    // Set before the event is raised, so a listener that calls back into ValidateProject does not
    // raise it again.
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
    // Raised before anything is stopped, so an error callback fired by Abort below already counts
    // as stale and cannot send the user to Home through FailLoad.
    ++loadGeneration_;
    loading_ = false;
    // Every load ends with its own completion, also one that follows a completed
    // load without a teardown.
    isProjectLoadingComplete = false;
    // Goes before StopLoading: a cancel event raised while the space manager stops would otherwise
    // reach BackToProjectList and unload the project in the middle of this call.
    DropWaits();
    if (sectionFetch_) {
        // Taken out of the member before Abort, so code that Abort triggers finds no request here
        // to abort a second time.
        WebRequestPtr request = std::move(sectionFetch_);
        if (!request->IsDisposed())
            request->Abort();
    }
    if (SpaceManager* spaces = Spaces())
        spaces->StopLoading();
    // Stops suspended catalogue tasks where they wait. Their onComplete is then not called, and
    // archives they had opened stay in loadedArchives for UnloadAllLoadedArchives.
    StopAllTasks();  // the catalogue loads
}

void LoadManager::UnloadProject(bool unloadAllLoadedObjects, const std::string& privateSession,
                                const std::string& previousAudioChannel, bool back) {
    // Running work is stopped first, so no callback or task can refill the state that the steps
    // below clear.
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
    // The hover labels and the panorama sphere stand under the model while they show.
    if (auto* hover = AnnotationManager::Instance())
        hover->TakeBackLabels();
    if (auto* walk = PanoramaManager::Instance())
        walk->ResetPanorama();
    if (auto* design = DesignController::Instance())
        design->CloseVideo360();
    // Has to follow the steps that take back the labels and the sphere, since these may still
    // stand under the model that goes away here.
    if (SpaceManager* spaces = Spaces())
        spaces->UnloadCurrentSpace();
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance())
        heads->RefreshUserListUI();
    TargetManager* targets = TargetManager::Instance();
    // This list, like allSpawnables further down, refers to catalogue records by address. Both are
    // emptied before LoadProject at the end can replace those records.
    if (targets)
        targets->allSpawnableObjectButtons.clear();
    UnloadAllLoadedArchives(unloadAllLoadedObjects);

    // An empty privateSession is a plain unload, which ends on Home and raises the unloaded event.
    // A filled one switches sessions: its values are stored for the load started at the end, and
    // neither Home nor the event follows.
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

    // The new load starts only after the last reset. LoadProject shows agentTrainingUI, and the
    // reset above would hide it again; clearing isProjectLoadingComplete above would likewise undo
    // a load that had already completed.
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
    // Without this test front() below would be called on an empty list, for example before a
    // project has been opened.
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
    // Only the id is handed on, not the object: the task outlives this call, and the caller's
    // reference may not.
    StartTask(LoadSpawnableObjectTask(spawnableObject.Id(), std::move(onComplete)));
}

// The tasks below wait across frames while the project record may be replaced,
// so they hold an object's id and look its entry up again after every wait.
SpawnableObject* LoadManager::FindCatalogueObject(std::int32_t objectId) {
    // Returns the first entry with the id, or null when there is none. The pointer lasts only
    // until currentProject is replaced, so it must not be kept across a co_await.
    auto& objects = currentProject.data.objects;
    const auto entry =
        std::find_if(objects.begin(), objects.end(),
                     [objectId](const SpawnableObject& object) { return object.Id() == objectId; });
    return entry == objects.end() ? nullptr : &*entry;
}

// Fetches the archive file, then builds the object from it. The nested tasks log their own errors
// and pass none back, so onComplete also runs when fetching or building failed; it does not tell
// the caller that the object exists. An id unknown at the start ends the task without calling it.
engine::Task LoadManager::LoadSpawnableObjectTask(std::int32_t objectId, std::function<void()> onComplete) {
    SpawnableObject* entry = FindCatalogueObject(objectId);
    if (!entry) {
        VelmoraDebug::LogError("Invalid Space Object: Could not find object with Id " +
                               std::to_string(objectId));
        co_return;
    }
    // The nested steps are started on this component too, so that a teardown
    // stops them with their caller.
    const engine::Task fetching = StartTask(FetchCatalogueArchive(objectId));
    co_await fetching;
    // Looked up again because the record may have changed during the download. An object that is
    // gone skips the build, and onComplete still runs.
    if ((entry = FindCatalogueObject(objectId))) {
        // The project record's own entry receives the built object.
        const engine::Task loading =
            StartTask(LoadArchive(ArchiveLoaderInfo(entry, entry->Id(), entry->TimeStamp, false)));
        co_await loading;
    }
    if (onComplete)
        onComplete();
}

// A catalogue object's archive is fetched into its per-project cache file on
// first use; offline and not there, the loader finds no file.
engine::Task LoadManager::FetchCatalogueArchive(std::int32_t objectId) {
    const SpawnableObject* entry = FindCatalogueObject(objectId);
    DownloadManager* downloads = DownloadManager::Instance();
    const APIManager* api = APIManager::Instance();
    const std::string path = entry ? entry->CachedArchivePath() : std::string();
    // An empty path also covers a missing entry, which is why entry can be used below without
    // another test. A file already in place is taken as it is and not downloaded again.
    if (path.empty() || !downloads || !api || std::filesystem::is_regular_file(path))
        co_return;
    const std::string address = StorageAddress(api->GetAppConfig().storageEndpoint, entry->AssetBundle);
    const DownloadManager::FileFetch fetch = downloads->DownloadOrGetFile(
        address, path, [](const CachedAssetHandler&) {},
        [objectId](DownloadErrors, const std::string& text) {
            // Only the first line of the error is logged: "HTTP 404\nbody" gives "HTTP 404".
            // Without a line break find returns npos, and substr then keeps the whole text.
            engine::Log::Error("Spawnable Object " + std::to_string(objectId) +
                               ": its archive could not be fetched: " + text.substr(0, text.find('\n')));
        });
    co_await fetch.task;
}

engine::Task LoadManager::LoadArchive(ArchiveLoaderInfo info) {
    // Id, name and path are copied before the first wait, because info.Loadable points into
    // currentProject and may dangle once the task resumes. After the waits the record is found
    // again by this id.
    const std::int32_t id = info.Loadable->Id();
    const std::string className = info.Loadable->ClassName();
    const std::string path = info.Loadable->CachedArchivePath();
    VelmoraDebug::Log("Loading model from: " + path);
    std::string error;
    std::string result;
    std::shared_ptr<engine::ContentArchive> archive;
    if (!path.empty()) {
        const std::shared_ptr<engine::ArchiveLoad> opening = engine::ContentArchive::LoadFromFileAsync(path);
        co_await engine::WaitUntilDone(*opening);
        archive = opening->Archive();
    }
    if (!archive) {
        error = "Unable to load asset bundle for <b>Spawnable Object " + std::to_string(id) + "</b>.";
    } else {
        // Listed as soon as it is open, so that a teardown which stops this task during the next
        // wait can still unload the archive.
        loadedArchives.push_back(archive);
        const std::shared_ptr<engine::ArchiveAssetLoad> templates = archive->LoadAllAssetsAsync();
        co_await engine::WaitUntilDone(*templates);
        SpawnableObject* object = FindCatalogueObject(id);
        const std::shared_ptr<engine::ArchiveTemplate> first = templates->Asset();
        if (!object) {
            error = "Spawnable Object " + std::to_string(id) + " left the project while it was loading";
        } else if (first) {
            engine::Scene& scene = gameObject().scene();
            // The archive's content is placed under a root named after the id, 7 giving
            // "SpawnableObject7". The record keeps this root, not the copy.
            engine::SceneObject& root = scene.CreateObject("SpawnableObject" + std::to_string(id));
            engine::SceneObject& copy = first->Instantiate(scene, &root);
            copy.transform().SetPositionAndRotation(engine::Vector3(0.0f), engine::IdentityRotation());
            OrganizeSpawnableObject(root, *object);
            result = "Finished loading asset bundle: " + className + std::to_string(id) + ": " + path;
        } else {
            error = "Failed to load asset bundle for <b>Spawnable Object " + std::to_string(id) +
                    "</b>. Please follow guidelines of creating <i>Spawnable "
                    "Object</i> asset bundles.";
            OnArchiveLoadError(*object);
        }
        // Reached whether or not an object was built, so an opened archive is also closed after a
        // failure. The flag is false so that what the new copy uses is not unloaded with it.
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
    // Gives the mesh objects below the root a box collider of their own; a root with three such
    // children ends up with three colliders and none on itself.
    for (engine::MeshRenderer* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(false)) {
        if (&renderer->gameObject() != &root)
            renderer->gameObject().AddComponent<engine::BoxCollider>();
    }
    if (TargetManager* targets = TargetManager::Instance())
        targets->allSpawnableItems.emplace_back(&root);
}

void LoadManager::OnArchiveLoadError(SpawnableBase& record) {
    engine::SceneObject* button = record.ButtonGO();
    // Acts only on a SpawnableObject that has a button; for another kind of record the cast gives
    // null and nothing is changed.
    if (!dynamic_cast<SpawnableObject*>(&record) || !button)
        return;
    if (TargetManager* targets = TargetManager::Instance())
        std::erase(targets->allSpawnableObjectButtons, &record);
    std::erase(allSpawnables, &record);
    // The button is destroyed last, once neither list refers to the record any more.
    gameObject().scene().Destroy(button);
}

void LoadManager::UnloadAllLoadedArchives(bool unloadAllLoadedObjects) {
    for (const std::shared_ptr<engine::ContentArchive>& archive : loadedArchives) {
        // Archives that LoadArchive has finished with are already unloaded and are passed over;
        // the ones left are those whose task was stopped midway.
        if (archive && archive->IsLoaded())
            archive->Unload(unloadAllLoadedObjects);
    }
    // The list shares ownership of the archives, so it is emptied before unused assets are
    // released.
    loadedArchives.clear();
    engine::ContentArchive::ReleaseUnusedAssets();
}

}  // namespace velmora
