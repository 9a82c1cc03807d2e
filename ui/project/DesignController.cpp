/*
 * Drives the panels and buttons of the project view in whichever widget set suits the device,
 * phone or tablet. Hub events and button presses end in methods that switch parts of the current
 * set on or off. What they show mostly follows the type of currentProjectSection, so that field
 * has to be set before a section is opened. The section panel moves between its rest position and
 * the open one through SlidePanel, and follow-up work hangs on the end of the slide. The
 * Instantiate methods fill the button roots; ResetUI and Reset empty them again.
 */
#include "ui/project/DesignController.h"

#include <algorithm>

#include "collaboration/MultiNetworkHandler.h"
#include "content_loading/records/SpaceAssetData.h"
#include "core/events/EventManager.h"
#include "core/platform/XRUtility.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "ui/PlatformUI.h"
#include "ui/UiRefs.h"
#include "ui/home/HomeScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/project/ButtonIcon.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/SideMenu.h"
#include "ui/project/SpaceButtonController.h"
#include "viewers/contacts/ContactController.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/gallery/GalleryZoom.h"
#include "viewers/panoimages/PanoImageController.h"
#include "viewers/video/Video360Controller.h"
#include "viewers/video/VideoButtonController.h"

namespace velmora {

namespace {

bool IsOneOf(ProjectSectionType type, std::initializer_list<ProjectSectionType> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The kinds whose content shows in place of the 3D view.
bool IsContentType(ProjectSectionType type) {
    // Space and None are left out, so for them the callers' content branch does not run.
    return IsOneOf(
        type, {ProjectSectionType::Image, ProjectSectionType::Video, ProjectSectionType::Contact,
               ProjectSectionType::Timeline, ProjectSectionType::Video360, ProjectSectionType::PanoImage});
}

VelmoraManager* State() {
    return VelmoraManager::Instance();
}

bool IsARMode() {
    const VelmoraManager* state = State();
    return state && state->IsARMode();
}

PlayspaceManager* Playspace() {
    VelmoraManager* state = State();
    return state ? state->playspaceManager.Get() : nullptr;
}

void RaiseDownloadStart() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnDownloadStartInvoke(nullptr);
}

// The children go at the end of the frame; hidden now, they are found by no lookup meanwhile.
void DestroyChildren(engine::Scene& scene, const engine::Ref<engine::RectTransform>& root) {
    if (!root)
        return;
    engine::SceneObject& parent = root->gameObject();
    // Counting up works only because a destroyed child stays in the list until the frame ends; if
    // it left at once, every second child would be skipped.
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::SceneObject* child = parent.GetChild(i);
        child->SetActive(false);
        scene.Destroy(child);
    }
}

}  // namespace

// A plain cast of the record's SectionID: a number without a matching enumerator passes through
// and ends in the default or no-match path of the callers. Without a section the answer is None,
// so a type other than None also proves that currentProjectSection is set.
ProjectSectionType DesignController::currentProjectSectionType() const {
    return currentProjectSection ? static_cast<ProjectSectionType>(currentProjectSection->SectionID)
                                 : ProjectSectionType::None;
}

// ---- Lifecycle ----

void DesignController::Awake() {
    SetCurrentPlatform();
}

// The same choice as the UI manager's: the tablet set on a tablet, else the phone set.
void DesignController::SetCurrentPlatform() {
    const bool tablet = XRUtility::GetDeviceType() == DeviceType::iPad;
    PlatformUI* chosen = tablet ? ipadUI.Get() : mobileUI.Get();
    PlatformUI* other = tablet ? mobileUI.Get() : ipadUI.Get();
    // The unused set goes off before the chosen one comes on, so they are not both active while
    // the chosen set wakes. If both references held the same set, this order would still leave it
    // active.
    if (other)
        other->gameObject().SetActive(false);
    if (chosen)
        chosen->gameObject().SetActive(true);
    currentPlatformUI_ = chosen;
    SideMenu* menu =
        chosen && chosen->sideMenuPanel ? chosen->sideMenuPanel->GetComponent<SideMenu>() : nullptr;
    if (!menu)
        return;
    // InstantiateVideo360Buttons, ClearVideo360Buttons and OnVideo360Select work on these three
    // copies, so they depend on the chosen set having a SideMenu. Without one the fields keep the
    // values they had.
    video360Prefab = menu->video360Prefab;
    video360Root = menu->video360Root;
    Video360Panel = menu->Video360Panel;
    if (menu->closeButton)
        menu->closeButton->onClick.AddListener({this, &DesignController::CloseSideMenu});
}

// Remembers where the section panel rests. Every closing slide returns to this position, so it
// must be read before the first slide moves the panel.
void DesignController::Start() {
    if (PlatformUI* set = CurrentPlatformUI(); set && set->projectSectionPanel)
        initialprojectMainPanelPosition = set->projectSectionPanel->transform().localPosition();
}

void DesignController::OnEnable() {
    Listen(true);
}

void DesignController::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void DesignController::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    // Without a hub at the time of enabling nothing is subscribed, and the handlers stay silent
    // until the component is enabled again.
    if (!hub)
        return;
    // One list serves both directions: a handler added here is also removed in OnDisable.
    hub->OnProjectLoadComplete.Subscribe({this, &DesignController::OnProjectLoadComplete}, on);
    hub->OnSpaceDownloadStart.Subscribe({this, &DesignController::OnDownloadStartSpaceAsset}, on);
    hub->OnSpaceDownloadComplete.Subscribe({this, &DesignController::OnDownloadCompleteSpaceAsset}, on);
    hub->OnSpaceDownloadCancel.Subscribe({this, &DesignController::OnDownloadCancelSpaceAsset}, on);
    hub->OnSpaceLoadComplete.Subscribe({this, &DesignController::OnSpaceLoadComplete}, on);
    hub->OnContentUnavailable.Subscribe({this, &DesignController::OnContentUnavailable}, on);
    hub->OnInternetUnavailable.Subscribe({this, &DesignController::OnInternetUnavailable}, on);
    hub->OnOrbitMode.Subscribe({this, &DesignController::On3DMode}, on);
    hub->OnARMode.Subscribe({this, &DesignController::OnARMode}, on);
    hub->OnPlayAnnotationAnimation.Subscribe({this, &DesignController::ShowAnnotationUI}, on);
    hub->OnHideActiveAnnotation.Subscribe({this, &DesignController::OnHideActiveAnnotation}, on);
    hub->OnAnchorPlanesDetected.Subscribe({this, &DesignController::OnAnchorPlanesDetected}, on);
}

// Copies the download's progress to the slider each frame. The request can be disposed while
// isDownloading is still true, which is why it is checked before its progress is read.
void DesignController::Update() {
    PlatformUI* set = CurrentPlatformUI();
    if (set && set->downloadSlider && isDownloading && downloadWebRequest.Exists() &&
        !downloadWebRequest.IsDisposed())
        set->downloadSlider->SetValue(downloadWebRequest.DownloadProgress());
}

// ---- The loading panel and the availability panels (shared with their screens) ----

void DesignController::OnDownloadStartSpaceAsset(const SpaceAssetData& /*space*/,
                                                 const ArchiveRequestPtr& request) {
    engine::Log::Info("OnDownloadStartSpaceAsset");
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    if (set->downloadSlider)
        set->downloadSlider->SetValue(0.0f);
    // A null request replaces the tracked one with an empty one, so the progress of an earlier
    // download is not shown for this one.
    downloadWebRequest = request ? TrackedRequest(request) : TrackedRequest();
    isDownloading = true;
    if (set->loadingScreen)
        set->loadingScreen->ShowLoading();
    SetActive(set->downloadSlider, true);
    SetActive(set->loadingScreenProjectLogo, true);
    SetActive(set->cancelDownloadButton, true);
}

// Fills the slider and takes away the cancel button, but leaves the loading screen up: the space
// still has to load, and OnSpaceLoadComplete hides the screen.
void DesignController::OnDownloadCompleteSpaceAsset(const SpaceAssetData& /*space*/) {
    isDownloading = false;
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    if (set->downloadSlider)
        set->downloadSlider->SetValue(1.0f);
    SetActive(set->cancelDownloadButton, false);
}

// The common end of a download that brought no space: cancelled, content unavailable or no
// internet. The flag is cleared before the set is checked, so Update stops following even when
// there is no set to change.
void DesignController::StopFollowingDownload(bool hideLoading) {
    isDownloading = false;
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    if (set->downloadSlider)
        set->downloadSlider->SetValue(0.0f);
    SetActive(set->cancelDownloadButton, false);
    if (hideLoading && set->loadingScreen)
        set->loadingScreen->HideLoading();
}

void DesignController::OnDownloadCancelSpaceAsset() {
    StopFollowingDownload(true);
    engine::Log::Error("OnDownloadCancelSpaceAsset -> False");
}

void DesignController::OnContentUnavailable(const std::string& /*message*/) {
    // Loading ends first, so the notice does not compete with the loading screen or a cancel
    // button for a download that is over.
    StopFollowingDownload(true);
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->notCachedPanel, true);
}

void DesignController::OnInternetUnavailable(const std::string& /*message*/, bool enableCloseButton) {
    StopFollowingDownload(true);
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->noInternetPanel, true);
    // The event decides whether the notice can be dismissed; the button is set both ways, because
    // it keeps its state from the last time.
    SetActive(set->noInternetCloseButton, enableCloseButton);
}

void DesignController::UploadDownloadSliderValue(float value) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set || !set->downloadSlider)
        return;
    // Below the threshold the value is shown as it is. From the threshold on it counts as
    // finished: the slider jumps to 1 and the loading screen goes.
    if (value < kDownloadDoneProgress) {
        set->downloadSlider->SetValue(value);
        return;
    }
    set->downloadSlider->SetValue(1.0f);
    if (set->loadingScreen)
        set->loadingScreen->HideLoading();
}

// ---- Project and space ----

void DesignController::OnProjectLoadComplete(const Project& project) {
    // Stored before SetFirstProjectSection, which reads the project name from this copy.
    currentProject = project;
    // Opens the first section only when none is chosen yet and its button exists. The buttons
    // therefore have to be instantiated before this event; with an empty list the project loads
    // without an open section.
    if (!currentProjectSection && !projectSectionButtonList.empty())
        SetFirstProjectSection();
    engine::Log::Info("<b> ----- OnProjectLoadComplete ---- </b>");
}

void DesignController::OnSpaceLoadComplete(const SpaceAssetData& space) {
    engine::Log::Error("i am innn   OnSpaceLoadComplete");
    currentSpace = space;
    PlatformUI* set = CurrentPlatformUI();
    if (set) {
        if (set->loadingScreen)
            set->loadingScreen->HideLoading();
        // Emptied and hidden for the next download; OnDownloadStartSpaceAsset shows it again.
        if (set->downloadSlider) {
            set->downloadSlider->SetValue(0.0f);
            set->downloadSlider->gameObject().SetActive(false);
        }
        SetActive(set->projectName, true);
    }
    // One flag of the space decides both the dollhouse model and the playspace's Stage below, so
    // the two appear and disappear together.
    isDollHouseDisabled = space.MediaFilePropertyBag.IsDollHouseDisabled;
    // The AR-mode button is the HUD's: its mode table decides it.
    EnableCollectionButton();
    if (engine::SceneObject* dollhouse = space.DollHouseModelGO())
        dollhouse->SetActive(!isDollHouseDisabled);
    if (PlayspaceManager* playspace = Playspace())
        SetActive(playspace->Stage, !isDollHouseDisabled);
}

// ---- Viewing modes ----

void DesignController::ModeCommon(bool ar) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // Exactly one of the two reset buttons suits a mode: the anchor in AR, the model in 3D.
    SetActive(set->resetAnchorButton, ar);
    SetActive(set->resetModelButton, !ar);
    // A mode change closes the space choice, and the lines after it undo what On3dSectionSelect
    // set for that choice: the panel background, the hidden project name and the section title.
    if (set->spacePanel && set->spacePanel->activeSelf())
        set->spacePanel->SetActive(false);
    SetSideMenuImage(false);
    SetActive(set->projectName, true);
    SetActive(set->projectSectionTitle, false);
    EnableCollectionButton();
}

void DesignController::On3DMode() {
    ModeCommon(false);
}

void DesignController::OnARMode() {
    PlatformUI* set = CurrentPlatformUI();
    // SetFirstProjectSection can have hidden the side menu while the anchor was still to be
    // placed; entering AR mode brings it back before the common part runs.
    if (set && set->sideMenuPanel && !set->sideMenuPanel->activeSelf())
        ToggleCurrentPlatformUI(true);
    ModeCommon(true);
}

// Despite its name it switches only the side menu panel and the project name; the set itself stays
// active.
void DesignController::ToggleCurrentPlatformUI(bool show) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->sideMenuPanel, show);
    SetActive(set->projectName, show);
}

void DesignController::ToggleARMode() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // Changes what the buttons look like and leaves the mode alone. In AR mode the button gets
    // arModeOffSprite; otherwise it gets arModeOnSprite and the free-camera button is hidden.
    if (IsARMode()) {
        SetButtonIcon(set->arModeButton, arModeOffSprite);
        return;
    }
    SetButtonIcon(set->arModeButton, arModeOnSprite);
    SetActive(set->arFreecamButton, false);
}

void DesignController::ToogleARFreecamMode() {
    PlatformUI* set = CurrentPlatformUI();
    const VelmoraManager* state = State();
    const CameraManager* cameras = state ? state->cameraManager.Get() : nullptr;
    if (!set)
        return;
    // Without a camera manager this counts as not free look, and the button gets the off sprite.
    const bool freeLook = cameras && cameras->CurrentVirtualCamera == CameraManager::VirtualCamera::FreeLook;
    SetButtonIcon(set->arFreecamButton, freeLook ? arFreecamOnSprite : arFreecamOffSprite);
}

// ---- Annotations ----

void DesignController::ShowAnnotationUI() {
    engine::Log::Info("---- ShowAnnotationUI ----");
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // Clears the view for an annotation, leaving its close button. OnHideActiveAnnotation is the
    // counterpart, so a part hidden here has to be considered there too.
    SetActive(set->projectName, false);
    SetActive(set->flyOutButton, false);
    SetActive(set->closeProjectSectionButton, false);
    SetActive(set->collectionButton, false);
    SetActive(set->startPrivateSessionButton, false);
    SetActive(set->annotationCloseButton, true);
    SetActive(set->sideMenuPanelRight, false);
}

void DesignController::OnHideActiveAnnotation(bool /*isAnnotationActive*/) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->projectName, true);
    SetActive(set->flyOutButton, true);
    SetActive(set->closeProjectSectionButton, false);
    SetActive(set->annotationCloseButton, false);
    SetActive(set->sideMenuPanelRight, true);
    // The collection and private-session buttons are not simply switched back on: whether they
    // belong on screen depends on the section, the session and the mode, so their rules are asked
    // again.
    EnableCollectionButton();
}

// ---- The side menu's content ----

void DesignController::SetSideMenuImage(bool enabled) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set || !set->sideMenuPanel)
        return;
    // Only the panel's own image, its background, is switched. The children stay active, so the
    // buttons on the panel remain usable over the 3D view.
    if (auto* image = set->sideMenuPanel->GetComponent<engine::Image>())
        image->SetEnabled(enabled);
}

// The shared first step of the content sections: it opens the left side panel with its background
// and title and hides the buttons that belong to the 3D view. The caller then activates the panel
// of its own kind.
void DesignController::OpenContent() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->flyOutButton, true);
    SetActive(set->sideMenuPanel, true);
    SetActive(set->sideMenuPanelLeft, true);
    SetSideMenuImage(true);
    SetActive(set->projectName, false);
    SetActive(set->projectSectionPanel, false);
    SetActive(set->closeProjectSectionButton, false);
    // Without a current section the title keeps its earlier text.
    if (currentProjectSection && set->projectSectionTitle)
        set->projectSectionTitle->text = currentProjectSection->ProjectSectionName;
    SetActive(set->projectSectionTitle, true);
    SetActive(set->collectionButton, false);
    SetActive(set->arModeButton, false);
    SetActive(set->startPrivateSessionButton, false);
}

void DesignController::OnGallerySelect() {
    engine::Log::Info("Null is here 1");
    OpenContent();
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->galleryController, true);
    engine::Log::Info("Null is here 7");
}

void DesignController::OnPanoSelect() {
    engine::Log::Info("OnPanoSelect");
    OpenContent();
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->panoImageController, true);
}

void DesignController::OnVideoSelect() {
    engine::Log::Info("OnVideoSelect");
    OpenContent();
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->videoAndContactPanel, true);
}

void DesignController::OnVideo360Select() {
    engine::Log::Info("OnVideo360Select");
    OpenContent();
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->videoAndContactPanel, true);
    // 360 videos use the shared video and contact panel and need their own panel inside the side
    // menu as well.
    SetActive(Video360Panel, true);
}

void DesignController::OnContactsSelect() {
    engine::Log::Info("OnContactsSelect");
    OpenContent();
    if (PlatformUI* set = CurrentPlatformUI())
        SetActive(set->videoAndContactPanel, true);
}

// Only the current set's viewer is reached: the other set's is never touched.
void DesignController::InitPano(const PanoAssetData& data) {
    PlatformUI* set = CurrentPlatformUI();
    if (set && set->panoImageController)
        set->panoImageController->Init(data);
}

void DesignController::InitGallery(const GalleryAssetData& data) {
    PlatformUI* set = CurrentPlatformUI();
    if (set && set->galleryController)
        set->galleryController->Init(data);
}

void DesignController::ClearVideo360Buttons() {
    DestroyChildren(gameObject().scene(), video360Root);
}

// Does nothing unless a media player container exists, so ResetUI can call it whether or not a
// video was opened. The closing task is started on the playspace, which also provides it, and not
// on this component.
void DesignController::CloseVideo360() {
    PlayspaceManager* playspace = Playspace();
    if (MediaPlayerContainer && playspace)
        playspace->StartTask(playspace->OnVideo360Close());
}

void DesignController::InstantiateVideo360Buttons(const Video360AssetData& data) {
    if (!video360Root)
        return;
    engine::SceneObject& tile = gameObject().scene().Instantiate(video360Prefab, &video360Root->gameObject());
    if (auto* video = tile.GetComponentInChildren<Video360Controller>(true)) {
        // The record goes in before Init, as in the other Instantiate methods, so that Init finds
        // it.
        video->video360Assetdata = data;
        video->Init();
    }
}

void DesignController::LoadDefaultGallery(const ArchiveRequestPtr& request, const ProjectSection& section) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // These two calls take the title from currentProjectSection, which need not be the section
    // passed in, so the title is written again below. OnGallerySelect also activates the gallery
    // before LoadGallery hands it the request.
    EnableSideMenuPanel();
    OnGallerySelect();
    SetActive(set->collectionButton, false);
    SetActive(set->projectName, false);
    if (set->projectSectionTitle)
        set->projectSectionTitle->text = section.ProjectSectionName;
    if (set->galleryController)
        set->galleryController->LoadGallery(request);
    SetActive(set->startPrivateSessionButton, false);
}

void DesignController::SetGalleryFullScreenImage(const engine::TexturePtr& /*texture*/) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->galleryFullScreenPanel, true);
    if (set->galleryZoom) {
        if (auto* zoom = set->galleryZoom->GetComponent<GalleryZoom>())
            zoom->SetEnabled(true);
    }
}

void DesignController::ToggleVideoAndContactScreen(bool show) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->videoAndContactPanel, show);
    SetActive(set->projectSectionTitle, show);
}

// Wired to the side menu's close button in SetCurrentPlatform. It hides content and background but
// leaves currentProjectSection as it is, so OnSubmenuClose can open the same section again later.
void DesignController::CloseSideMenu() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->projectSectionTitle, false);
    SetActive(set->panoImageController, false);
    SetActive(set->videoAndContactPanel, false);
    SetActive(set->sideMenuPanelLeft, false);
    SetSideMenuImage(false);
    SetActive(set->projectName, true);
    SetActive(set->flyOutButton, true);
    SetActive(set->closeProjectSectionButton, false);
    if (set->projectScreen)
        set->projectScreen->SetCollectionButton();
}

// ---- The section menu in and out ----

void DesignController::SlidePanel(const engine::Vector3& to, std::function<void()> onDone) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set || !set->projectSectionPanel) {
        // With no panel to move, the follow-up runs at once; otherwise buttons that wait for the
        // end of the slide would never change.
        if (onDone)
            onDone();
        return;
    }
    engine::SceneObject& panel = *set->projectSectionPanel;
    // A slide in the other direction may still be running; two tweens on one panel would pull it
    // towards two positions.
    engine::Tween::StopTarget(&panel);
    // The callbacks handed in capture a bare this. The reference is tested when the slide ends, so
    // none of them runs on a component destroyed in the meantime.
    const engine::Ref<DesignController> self(this);
    engine::Tween::MoveLocal(panel, to, kSlideSeconds).OnComplete([self, done = std::move(onDone)] {
        if (self && done)
            done();
    });
}

// Opens the section menu: content panels and view buttons go off at once, then the panel slides
// in, and ShowProjectSectionMenu swaps the buttons when it has arrived.
void DesignController::OnFlyOutButtonClick() {
    const ProjectSectionType type = currentProjectSectionType();
    engine::Log::Info(std::string("---- OnFlyOutButtonClick ----> ") + (IsARMode() ? "True" : "False") +
                      "       " + std::to_string(static_cast<int>(type)));
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->startTrainingButton, false);
    SetActive(set->projectSectionTitle, false);
    SetSideMenuImage(true);
    SetActive(set->projectSectionPanel, true);
    SetActive(set->galleryController, false);
    SetActive(set->panoImageController, false);
    SetActive(set->videoAndContactPanel, false);
    SetActive(set->spacePanel, false);
    SetActive(set->arModeButton, false);
    SetActive(set->collectionButton, false);
    SetActive(set->startPrivateSessionButton, false);
    // Content sections have nothing to reset. A space gets the button of its mode, and for other
    // types both buttons stay as they are.
    if (IsContentType(type)) {
        SetActive(set->resetAnchorButton, false);
        SetActive(set->resetModelButton, false);
    } else if (type == ProjectSectionType::Space) {
        SetActive(set->resetAnchorButton, IsARMode());
        SetActive(set->resetModelButton, !IsARMode());
    }
    // Only the resting height is kept: a panel resting at (-600, 40, 0) slides to (0, 40, 0).
    SlidePanel(engine::Vector3(0.0f, initialprojectMainPanelPosition.y, 0.0f),
               [this] { ShowProjectSectionMenu(); });
}

// Runs at the end of the opening slide, so the close button replaces the fly-out button only once
// the menu is in place.
void DesignController::ShowProjectSectionMenu() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->flyOutButton, false);
    SetActive(set->closeProjectSectionButton, true);
    SetActive(set->projectSectionPanel, true);
    SetActive(set->sideMenuPanel, true);
    SetActive(set->projectName, true);
}

// Closes the section menu and returns to the current section. The rest of this method runs while
// the panel is still sliding, so the old content is gone before the end of the slide opens the
// section's content again.
void DesignController::OnSubmenuClose() {
    engine::Log::Info("--- OnSubmenuClose ---");
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->projectSectionTitle, false);
    SetActive(set->flyOutButton, true);
    SetActive(set->closeProjectSectionButton, false);
    if (set->projectSectionPanel && set->projectSectionPanel->activeSelf()) {
        SlidePanel(initialprojectMainPanelPosition, [this] {
            // Fetched anew, because this runs after the slide, when the set seen at the press may
            // no longer be there.
            PlatformUI* current = CurrentPlatformUI();
            if (!current)
                return;
            SetActive(current->projectSectionPanel, false);
            SetActive(current->closeProjectSectionButton, false);
            SetSideMenuImage(false);
            EnableCollectionButton();
            SetActive(current->projectName, true);
            SetActive(current->sideMenuPanel, true);
            SetActive(current->flyOutButton, true);
            // Has to come last: the lines above set up the plain 3D view, and a content section
            // overrides them. For an Image section OpenContent hides the project name again and
            // turns the background back on.
            ShowCurrentProjectSectionData();
        });
    }
    if (set->galleryController && set->galleryController->gameObject().activeInHierarchy()) {
        set->galleryController->gameObject().SetActive(false);
        SetActive(set->closeProjectSectionButton, false);
    }
    // The space choice is closed only if it is really visible, since its parts are undone with it:
    // the name returns, the background goes and the buttons are decided anew.
    if (set->spacePanel && set->spacePanel->activeInHierarchy()) {
        SetActive(set->projectName, true);
        SetSideMenuImage(false);
        set->spacePanel->SetActive(false);
        EnableCollectionButton();
    }
    SetActive(set->videoAndContactPanel, false);
    const PlayspaceManager* playspace = Playspace();
    // An AutoStartTraining of -1 keeps the training button hidden, and so does a missing
    // playspace.
    SetActive(set->startTrainingButton, playspace && playspace->AutoStartTraining != -1);
}

// Slides the panel out and hides it without opening the section again, unlike OnSubmenuClose. The
// download start is announced only when the slide has ended, and only if the caller asked for it
// and the device reports a network.
void DesignController::SubmenuCloseTween(bool showLoadingScreen) {
    SlidePanel(initialprojectMainPanelPosition, [this, showLoadingScreen] {
        if (showLoadingScreen &&
            engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable)
            RaiseDownloadStart();
        if (PlatformUI* set = CurrentPlatformUI())
            SetActive(set->projectSectionPanel, false);
    });
}

// Leaves the menu for a chosen section. The caller must have set currentProjectSection already,
// because the icon chosen at the end follows its type.
void DesignController::OnProjectSectionSelect(bool showLoadingProgress) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->projectName, false);
    SetActive(set->flyOutButton, true);
    SetActive(set->closeProjectSectionButton, false);
    SubmenuCloseTween(showLoadingProgress);
    // Empties the old section's tiles and viewers, so it must run before the new section adds its
    // own; afterwards it would remove those as well.
    ResetUI();
    SetCollectionButtonSprite();
}

void DesignController::EnableSideMenuPanel() {
    const ProjectSectionType type = currentProjectSectionType();
    engine::Log::Info("---- EnableSideMenuPanel ---> " + std::to_string(static_cast<int>(type)));
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    SetActive(set->flyOutButton, true);
    SetActive(set->projectName, false);
    SetActive(set->sideMenuPanel, true);
    if (currentProjectSection && set->projectSectionTitle)
        set->projectSectionTitle->text = currentProjectSection->ProjectSectionName;
    SetActive(set->projectSectionTitle, true);
    // Content covers the 3D view and gets a background without view buttons; for a space the usual
    // rules decide the buttons.
    if (IsContentType(type)) {
        SetActive(set->collectionButton, false);
        SetSideMenuImage(true);
        SetActive(set->startPrivateSessionButton, false);
    } else if (type == ProjectSectionType::Space) {
        EnableCollectionButton();
    }
    SetCollectionButtonSprite();
}

void DesignController::OnResetModeClick() {
    const ProjectSectionType type = currentProjectSectionType();
    engine::Log::Info("OnResetModeClick -> " + std::to_string(static_cast<int>(type)));
    PlatformUI* set = CurrentPlatformUI();
    if (!set || !currentProjectSection)
        return;
    // A content section goes through OnSubmenuClose, which opens its content again after the
    // slide. A space needs only the panel out of the way, since the 3D view behind it is the
    // content.
    if (IsOneOf(type, {ProjectSectionType::Image, ProjectSectionType::Video, ProjectSectionType::Contact,
                       ProjectSectionType::Video360, ProjectSectionType::PanoImage})) {
        OnSubmenuClose();
    } else if (type == ProjectSectionType::Space) {
        SubmenuCloseTween(false);
        SetActive(set->flyOutButton, true);
        SetActive(set->closeProjectSectionButton, false);
        SetSideMenuImage(false);
        EnableCollectionButton();
    }
}

// ---- Re-opening and the collection button ----

void DesignController::On3dSectionSelect(bool isDefaultSection) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // Tiles removed by ResetUI still count until the end of that frame, so the new tiles should be
    // counted in a later one.
    const std::size_t tiles = set->spaceButtonRoot ? set->spaceButtonRoot->gameObject().childCount() : 0;
    // The default section opens by itself, so nothing is slid or covered; only the buttons are
    // brought up to date.
    if (isDefaultSection) {
        engine::Log::Info("DefaultSection --- On3dSectionSelect childCount -> " + std::to_string(tiles));
        EnableCollectionButton();
        return;
    }
    SetActive(set->flyOutButton, true);
    SetActive(set->sideMenuPanel, true);
    SetActive(set->collectionButton, false);
    SetActive(set->closeProjectSectionButton, false);
    engine::Log::Info("On3dSectionSelect -> " + std::to_string(tiles));
    // A single space leaves nothing to choose, so the 3D view is shown directly. Any other count,
    // 0 included, opens the space panel under the section's title.
    if (tiles == 1) {
        const PlayspaceManager* playspace = Playspace();
        SetActive(set->startTrainingButton, playspace && playspace->AutoStartTraining != -1);
        EnablePrivateSessionButton();
        // When this follows OnSubmenuClose the panel is already at rest, and the second slide
        // merely hides it again.
        SubmenuCloseTween(false);
        SetSideMenuImage(false);
        SetActive(set->projectName, true);
        return;
    }
    SetActive(set->startPrivateSessionButton, false);
    SetSideMenuImage(true);
    SetActive(set->projectName, false);
    SetActive(set->projectSectionPanel, false);
    if (currentProjectSection && set->projectSectionTitle)
        set->projectSectionTitle->text = currentProjectSection->ProjectSectionName;
    SetActive(set->projectSectionTitle, true);
    SetActive(set->spacePanel, true);
}

// Opens the current section's view by type, without loading its data; OnSubmenuClose uses it to
// restore what the menu covered. Types without a case leave the view as it is.
void DesignController::ShowCurrentProjectSectionData() {
    if (!currentProjectSection)
        return;
    switch (currentProjectSectionType()) {
        case ProjectSectionType::Image:
            OnGallerySelect();
            break;
        case ProjectSectionType::Video:
            OnVideoSelect();
            break;
        case ProjectSectionType::Contact:
            OnContactsSelect();
            break;
        case ProjectSectionType::Space:
            On3dSectionSelect(false);
            break;
        case ProjectSectionType::Video360:
            OnVideo360Select();
            break;
        case ProjectSectionType::PanoImage:
            OnPanoSelect();
            break;
        default:
            break;
    }
    SetCollectionButtonSprite();
}

// The collection button is the HUD's: the HUD's rule decides it, which for a space section
// shows it exactly with two or more tiles.
void DesignController::EnableCollectionButton() {
    PlatformUI* set = CurrentPlatformUI();
    if (set && set->projectScreen)
        set->projectScreen->SetCollectionButton();
    // Asked even when there is no project screen, so each caller of this method refreshes both
    // buttons.
    EnablePrivateSessionButton();
}

void DesignController::EnablePrivateSessionButton() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    const VelmoraManager* state = State();
    const PlayspaceManager* playspace = Playspace();
    // The button needs all three: no running private session, a signed-in user and AR mode. A user
    // id of 0 counts as signed in, -1 does not, and a missing state manager counts as signed out.
    const bool inSession = playspace && !playspace->PrivateSessionId.empty();
    const bool signedOut = !state || state->UserId() < 0;
    SetActive(set->startPrivateSessionButton, !inSession && !signedOut && IsARMode());
}

// Picks the icon by section type and leaves visibility to the HUD's rule. A type in neither branch
// keeps the icon that was there.
void DesignController::SetCollectionButtonSprite() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    const ProjectSectionType type = currentProjectSectionType();
    if (IsOneOf(type, {ProjectSectionType::Image, ProjectSectionType::Video, ProjectSectionType::Contact,
                       ProjectSectionType::Timeline, ProjectSectionType::Video360}))
        SetButtonIcon(set->collectionButton, collectionGallerySectionSpriteOn);
    else if (type == ProjectSectionType::Space)
        SetButtonIcon(set->collectionButton, collection3dSectionSpriteOn);
}

// ---- First section, home and resets ----

void DesignController::SetFirstProjectSection() {
    // The list can hold a reference whose button has been destroyed, so the first entry is tested
    // as well as the size.
    if (projectSectionButtonList.empty() || !projectSectionButtonList.front())
        return;
    PlatformUI* set = CurrentPlatformUI();
    ProjectSectionButtonController& first = *projectSectionButtonList.front();
    // Set before the button loads its data, because the section type is read from this field from
    // here on. The load runs even without a widget set; only the texts and buttons below need one.
    currentProjectSection = first.projectSection;
    first.LoadProjectSectionData(true);
    if (!set)
        return;
    if (set->projectName)
        set->projectName->text = currentProject.data.ProjectName;
    if (set->projectSectionTitle)
        set->projectSectionTitle->text = currentProjectSection->ProjectSectionName;
    engine::Log::Info("<b> SetFirstProjectSection -> </b> " + currentProjectSection->ProjectSectionName);
    if (currentProjectSectionType() == ProjectSectionType::Space) {
        SetActive(set->projectName, true);
        SetActive(set->projectSectionTitle, false);
        SetActive(set->closeProjectSectionButton, false);
        SetActive(set->flyOutButton, true);
        EnableCollectionButton();
    }
    const ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
    // While AR is supported but the anchor is not yet placed, the side menu and project name stay
    // out of the way; OnARMode shows them again.
    if (IsARMode() && anchors && anchors->isARSupported && !anchors->isAnchorindDone)
        ToggleCurrentPlatformUI(false);
}

// The project view is reset before the home screen appears, and the hub is told last, so listeners
// find the view already cleared.
void DesignController::OnVelmoraHomeClick() {
    ResetUIToDefault();
    PlatformUI* set = CurrentPlatformUI();
    if (set && set->homeScreen)
        SetActive(set->homeScreen, true);
    if (EventManager* hub = EventManager::Instance())
        hub->OnVelmoraHomeInvoke();
}

void DesignController::ResetUIToDefault() {
    ToggleCurrentPlatformUI(false);
    if (PlatformUI* set = CurrentPlatformUI()) {
        SetActive(set->projectSectionTitle, false);
        SetActive(set->projectSectionPanel, false);
        SetActive(set->startTrainingButton, false);
        SetActive(set->panoImageController, false);
    }
    // The panel is hidden already, but the slide still has to bring it back to its rest position
    // in case it was open. Passing false keeps it from announcing a download.
    SubmenuCloseTween(false);
    Reset();
}

void DesignController::Reset() {
    PlatformUI* set = CurrentPlatformUI();
    // Cleared whether or not there is a set, so no button of the old project is taken for the
    // first one of the next.
    projectSectionButtonList.clear();
    if (set && set->projectSectionButtonRoot) {
        engine::SceneObject& root = set->projectSectionButtonRoot->gameObject();
        for (std::size_t i = 0; i < root.childCount(); ++i) {
            engine::SceneObject* child = root.GetChild(i);
            // The section panel's settings buttons stand under the same root while a project is
            // shown; they belong to the panel, not to the section list.
            if (child->GetComponent<ProjectSectionButtonController>()) {
                // Hidden as in DestroyChildren, since the button exists until the end of the
                // frame.
                child->SetActive(false);
                gameObject().scene().Destroy(child);
            }
        }
    }
    ResetUI();
    SetSideMenuImage(false);
    if (set)
        SetActive(set->arModeButton, false);
    // From here the section type is None, and OnProjectLoadComplete will open the first section of
    // the next project; with the old section left in place it would skip that step.
    currentProjectSection.reset();
    if (set && set->panoImageController && set->panoImageController->gameObject().activeSelf())
        set->panoImageController->Reset();
}

// Clears what the sections filled in but keeps the section buttons, so it serves both a change of
// section and, through Reset, the end of a project.
void DesignController::ResetUI() {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // The open 360 video is told to close before the tiles it was started from are removed.
    CloseVideo360();
    for (const engine::Ref<engine::RectTransform>& root :
         {set->videoButtonRoot, set->video360Root, set->contactUIRoot, set->spaceButtonRoot})
        DestroyChildren(gameObject().scene(), root);
    if (set->galleryController)
        set->galleryController->Reset();
    if (set->panoImageController)
        set->panoImageController->Reset();
}

void DesignController::SetUserIcon(bool isLoggedIn) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    // The project view and the home screen get the same icon, so both agree on whether a user is
    // signed in.
    const engine::SpritePtr& icon = isLoggedIn ? outlineSprite : userSprite;
    SetButtonIcon(set->userButtonInProject, icon);
    SetButtonIcon(set->userButtonInHomeScreen, icon);
}

// ---- The layout's own lists ----

void DesignController::InstantiateProjectSectionButtons(const ProjectSection& section) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    auto* button = InstantiateUnder<ProjectSectionButtonController>(
        gameObject().scene(), set->projectSectionButtonPrefab, set->projectSectionButtonRoot);
    if (!button)
        return;
    // The list keeps the order of the calls, and SetFirstProjectSection opens its first entry:
    // whichever section is passed first becomes the default.
    projectSectionButtonList.emplace_back(button);
    button->projectSection = section;
    button->Init();
}

// Returns the card with only its record set; unlike the other Instantiate methods it does not call
// Init, so that is left to the caller. The result is null without a set or a card.
ContactController* DesignController::InstantiateContactUI(const ContactAssetdata& contact) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return nullptr;
    auto* card =
        InstantiateUnder<ContactController>(gameObject().scene(), set->contactUIPrefab, set->contactUIRoot);
    if (card)
        card->contactAssetdata = contact;
    return card;
}

void DesignController::Instantiate3dSpaceUI(std::vector<engine::Ref<SpaceButtonController>>& tiles,
                                            const SpaceAssetData& space) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return;
    auto* tile = InstantiateUnder<SpaceButtonController>(gameObject().scene(), set->spaceControllerPrefab,
                                                         set->spaceButtonRoot);
    if (!tile)
        return;
    // The tile goes into the list the caller passes. SyncSpace searches SpaceControllerList, so it
    // finds only tiles that were added there.
    tiles.emplace_back(tile);
    tile->spaceAssetData = space;
    tile->Init();
}

VideoButtonController* DesignController::InstantiateVideoButtons(const VideoAssetdata& video) {
    PlatformUI* set = CurrentPlatformUI();
    if (!set)
        return nullptr;
    auto* tile = InstantiateUnder<VideoButtonController>(gameObject().scene(), set->videoButtonPrefab,
                                                         set->videoButtonRoot);
    // A null result means that no tile was made; otherwise the tile returned has its record and
    // has been through Init.
    if (!tile)
        return nullptr;
    tile->videoAssetdata = video;
    tile->Init();
    return tile;
}

// Colours every listed button alike, so a caller can highlight one afterwards without knowing
// which was highlighted before.
void DesignController::ResetProjectSectionButtonsColor(const engine::Color& color) {
    for (const engine::Ref<ProjectSectionButtonController>& button : projectSectionButtonList) {
        if (!button)
            continue;
        if (auto* face = button->gameObject().GetComponent<engine::Image>())
            face->color = color;
    }
}

void DesignController::SyncProjectSectionSelection(const ProjectSection& section) {
    // Iterates over a copy: showing a section may change the member list, for instance through
    // Reset, which would invalidate a loop running over it.
    const std::vector<engine::Ref<ProjectSectionButtonController>> buttons = projectSectionButtonList;
    for (const engine::Ref<ProjectSectionButtonController>& button : buttons) {
        if (button && button->projectSection.ProjectSectionID == section.ProjectSectionID)
            button->ShowProjectSection();
    }
}

void DesignController::SyncProjectSectionObjectSelection(const ProjectSectionObjectSelectionData& selection) {
    // The audio channel is left for any selection that arrives, even one the checks below turn
    // down.
    if (auto* rooms = MultiNetworkHandler::Instance())
        rooms->DisconnectAudioChannel();
    const ProjectSection& section = selection.ProjectSectionData;
    // Applies only when this device shows the same space section as the sender. The type check
    // must stay first: without a current section the type is None, and the method returns before
    // the last comparison reads through currentProjectSection.
    if (currentProjectSectionType() != ProjectSectionType::Space ||
        static_cast<ProjectSectionType>(section.SectionID) != ProjectSectionType::Space ||
        section.ProjectSectionID != currentProjectSection->ProjectSectionID)
        return;
    SyncSpace(selection.SectionObjectID);
}

void DesignController::SyncSpace(std::int32_t sectionObjectId) {
    // Loads the first tile whose space carries the id and stops, so a duplicate is not loaded
    // twice. Tiles that are gone or have no space record are passed over, and an id without a tile
    // changes nothing.
    for (const engine::Ref<SpaceButtonController>& tile : SpaceControllerList) {
        if (tile && tile->spaceAssetData && tile->spaceAssetData->SectionObjectID == sectionObjectId) {
            tile->LoadSpace();
            return;
        }
    }
}

}  // namespace velmora
