/*
 * Turns the hub's load and transfer events into the state of one loading panel. A download start
 * hands its request to StartTransfer, Update copies the progress to the slider, and the end of a
 * section download or space load, a cancel or a failure hides the panel. The shared flag
 * isProjectLoading decides whether a cancel also unloads the project. RefreshWayOut derives the
 * close button from the panel, the cancel button and the load state. The hub handlers are
 * connected only between OnEnable and OnDisable.
 */
#include "ui/loading/LoadingScreen.h"

#include "content_loading/project/LoadManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "ui/UIManager.h"
#include "ui/UiRefs.h"
#include "ui/project/ProjectSectionScreen.h"

namespace velmora {

namespace {

LoadManager* Loader() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->loadManager.Get() : nullptr;
}

void ResetSectionPanel() {
    UIManager* ui = UIManager::Instance();
    PlatformUI* set = ui ? ui->CurrentPlatformUI() : nullptr;
    if (set && set->projectSectionScreen)
        set->projectSectionScreen->Reset();
}

}  // namespace

void LoadingScreen::OnEnable() {
    Listen(true);
}

void LoadingScreen::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void LoadingScreen::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    // One list serves both directions, so a handler added here is also removed on disable; a
    // handler subscribed elsewhere would need its own removal.
    hub->BeforeProjectLoad.Subscribe({this, &LoadingScreen::BeforeProjectLoad}, on);
    hub->OnProjectLoadComplete.Subscribe({this, &LoadingScreen::OnProjectLoadComplete}, on);
    hub->OnDownloadStart.Subscribe({this, &LoadingScreen::OnDownloadStart}, on);
    hub->OnDownloadComplete.Subscribe({this, &LoadingScreen::OnDownloadComplete}, on);
    hub->OnDownloadCancel.Subscribe({this, &LoadingScreen::OnDownloadCancel}, on);
    hub->BeforeLoadSpace.Subscribe({this, &LoadingScreen::BeforeSpaceLoad}, on);
    hub->OnSpaceDownloadStart.Subscribe({this, &LoadingScreen::OnDownloadStartSpaceAsset}, on);
    hub->OnSpaceDownloadCancel.Subscribe({this, &LoadingScreen::OnDownloadCancelSpaceAsset}, on);
    hub->OnSpaceDownloadComplete.Subscribe({this, &LoadingScreen::OnDownloadCompleteSpaceAsset}, on);
    hub->OnSpaceLoadComplete.Subscribe({this, &LoadingScreen::OnSpaceLoadComplete}, on);
    hub->OnInternetUnavailable.Subscribe({this, &LoadingScreen::OnInternetUnavailable}, on);
    hub->OnContentUnavailable.Subscribe({this, &LoadingScreen::OnContentUnavailable}, on);
}

void LoadingScreen::ShowLoading() {
    if (loadingPanel)
        loadingPanel->SetActive(true);
    RefreshWayOut();
}

void LoadingScreen::HideLoading() {
    if (loadingPanel)
        loadingPanel->SetActive(false);
}

void LoadingScreen::ResetLoadingLogo() {
    if (UIManager* ui = UIManager::Instance())
        SetProjectLogo(ui->velmoraLogo);
}

void LoadingScreen::SetProjectLogo(const engine::SpritePtr& logo) {
    if (projectLogo)
        projectLogo->sprite = logo;
}

// ---- Transfers ----

void LoadingScreen::BeforeProjectLoad() {
    isProjectLoading = true;
}

void LoadingScreen::OnProjectLoadComplete(const Project& /*project*/) {
    // From here on a cancel only hides the panel. The panel itself stays up, since hiding it is
    // left to the download and space handlers.
    isProjectLoading = false;
    SetSlider(1.0f);
}

void LoadingScreen::OnDownloadStart(const WebRequestPtr& request) {
    // Both kinds of request are wrapped in a TrackedRequest, so the rest of the class treats them
    // alike; a null one becomes an empty wrapper that StartTransfer takes as unknown.
    StartTransfer(request ? TrackedRequest(request) : TrackedRequest());
}

void LoadingScreen::OnDownloadStartSpaceAsset(const SpaceAssetData& /*space*/,
                                              const ArchiveRequestPtr& request) {
    StartTransfer(request ? TrackedRequest(request) : TrackedRequest());
}

// A raiser without a request (a contact section) shows a busy panel with a full slider and no
// cancel button.
void LoadingScreen::StartTransfer(TrackedRequest request) {
    // Read before the move below, because the moved-from request can no longer be asked.
    const bool known = request.Exists();
    if (known)
        downloadWebRequest = std::move(request);
    // An unknown transfer leaves the earlier request in downloadWebRequest, so this flag must be
    // false to keep Update from showing that old request's progress.
    isDownloading = known;
    SetSlider(known ? 0.0f : 1.0f);
    ShowCancel(known);
    if (downloadSlider)
        downloadSlider->gameObject().SetActive(true);
    ShowLoading();
    engine::Log::Info("---- OnDownloadStart ----");
}

void LoadingScreen::OnDownloadComplete(bool /*isDefaultSection*/) {
    isDownloading = false;
    SetSlider(1.0f);
    HideLoading();
    ShowCancel(false);
    SetSlider(0.0f);
    engine::Log::Info("---- OnDownloadComplete ---- ");
}

void LoadingScreen::BeforeSpaceLoad() {
    SetSlider(0.0f);
    ShowLoading();
}

// The models are still being built: the panel stays until the space has loaded.
void LoadingScreen::OnDownloadCompleteSpaceAsset(const SpaceAssetData& /*space*/) {
    engine::Log::Info(std::string(" ---- OnDownloadCompleteSpaceAsset ---- isProjectLoading -> ") +
                      (isProjectLoading ? "True" : "False"));
    SetSlider(1.0f);
    // With the cancel button gone, the close button can take over while a project load is still
    // running.
    ShowCancel(false);
}

void LoadingScreen::OnSpaceLoadComplete(const SpaceAssetData& /*space*/) {
    // A loaded space needs the same cleanup as a finished section; the argument is ignored there.
    OnDownloadComplete(false);
}

// ---- Cancel, failure and the way out ----

void LoadingScreen::OnCancelDownloadClick() {
    if (!downloadWebRequest.Exists())
        return;
    // A transfer that has already ended is left alone, but the event is still raised. The panel's
    // cleanup follows in OnDownloadCancel, which this screen hears through the hub.
    downloadWebRequest.AbortIfRunning();
    if (EventManager* hub = EventManager::Instance())
        hub->OnDownloadCancelInvoke();
}

// Cancelling during a project's first load abandons the project; a later section or space
// transfer only hides the panel.
void LoadingScreen::OnDownloadCancel() {
    StopFollowing();
    // The flag is copied and cleared before the unload, so a cancel raised again during
    // UnloadProject would find it false and not unload a second time.
    const bool wasProjectLoading = isProjectLoading;
    isProjectLoading = false;
    if (wasProjectLoading) {
        ResetSectionPanel();
        if (LoadManager* loader = Loader())
            loader->UnloadProject(true);
    }
    engine::Log::Info(std::string("---- OnDownloadCancel ----> ") + (wasProjectLoading ? "True" : "False"));
}

void LoadingScreen::OnCloseLoadingClick() {
    // This path cleans up directly instead of raising OnDownloadCancel. It unloads the project
    // whatever isProjectLoading said, and goes to the home screen itself only when there is no
    // loader to do the unloading.
    downloadWebRequest.AbortIfRunning();
    StopFollowing();
    isProjectLoading = false;
    ResetSectionPanel();
    if (LoadManager* loader = Loader()) {
        loader->UnloadProject(true);
    } else if (UIManager* ui = UIManager::Instance()) {
        ui->GoToScreen(ScreenType::Home);
    }
}

// The project load that the panel covered ends with this failure: nothing cancels it later.
void LoadingScreen::OnInternetUnavailable(const std::string& /*message*/, bool /*enableCloseButton*/) {
    StopFollowing();
    isProjectLoading = false;
}

void LoadingScreen::OnContentUnavailable(const std::string& /*message*/) {
    StopFollowing();
    // Only a failed project load leads back to the home screen; when a later section or space is
    // unavailable, the user stays in the open project.
    if (isProjectLoading) {
        if (UIManager* ui = UIManager::Instance())
            ui->GoToScreen(ScreenType::Home);
        isProjectLoading = false;
    }
}

void LoadingScreen::StopFollowing() {
    // Cleared so that the next Update does not write the request's progress over the 0 set below.
    // The request itself stays remembered.
    isDownloading = false;
    HideLoading();
    ShowCancel(false);
    SetSlider(0.0f);
}

// ---- Per frame ----

void LoadingScreen::Update() {
    // A disposed request can no longer be asked for progress, so the slider then keeps its last
    // value.
    if (isDownloading && downloadWebRequest.Exists() && !downloadWebRequest.IsDisposed())
        SetSlider(downloadWebRequest.DownloadProgress());
    // Repeated each frame because the loader's state and the visibility of the panel's parents can
    // change without an event reaching this screen.
    RefreshWayOut();
}

void LoadingScreen::SetSlider(float value) {
    if (downloadSlider)
        downloadSlider->SetValue(value);
}

void LoadingScreen::ShowCancel(bool show) {
    SetActive(cancelDownloadButton, show);
    RefreshWayOut();
}

bool LoadingScreen::ProjectLoadInProgress() {
    const LoadManager* loader = Loader();
    return loader && loader->IsLoading();
}

void LoadingScreen::RefreshWayOut() {
    if (!closeDownloadButton)
        return;
    const bool covering = loadingPanel && loadingPanel->activeInHierarchy();
    // This reads the button's own flag, as last switched, while the panel is tested with its
    // parents. For example, a project load on a visible panel shows the close button when a
    // section has no request, and hides it once a known transfer brings the cancel button back.
    const bool cancellable = cancelDownloadButton && cancelDownloadButton->gameObject().activeSelf();
    SetActive(closeDownloadButton, covering && (isProjectLoading || ProjectLoadInProgress()) && !cancellable);
}

}  // namespace velmora
