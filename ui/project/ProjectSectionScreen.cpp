/*
 * Runs a sliding list of section buttons and shows one of four sub-screens for the chosen section.
 * InstantiateProjectSectionButtons builds the list, a synced selection is matched to its button,
 * and the other Instantiate methods fill the sub-screens from data. currentProjectSection and
 * currentButton_ change together and decide whether a tap loads a section or only shows it again.
 * Start has to run before the first slide and before the first buttons are built, because it
 * records the hidden position and collects the settings buttons. Reset empties the panel and
 * forgets both current and space sections.
 */
#include "ui/project/ProjectSectionScreen.h"

#include "collaboration/MultiNetworkHandler.h"
#include "collaboration/PrivateSessionManager.h"
#include "collaboration/VoiceCommunication.h"
#include "content_loading/space/SpaceManager.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Tween.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/tours/TourAnnotationScreen.h"
#include "ui/UIManager.h"
#include "ui/UiRefs.h"
#include "ui/coachmarks/CoachMarkTutorial.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/SpaceButtonController.h"
#include "viewers/contacts/ContactController.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/video/VideoButtonController.h"

namespace velmora {

namespace {

// The mute button's children: its icon, then its label.
constexpr std::size_t kMuteIconChild = 0;
constexpr std::size_t kMuteLabelChild = 1;

// Null when there is no current widget set or the set has no project screen, so callers test the
// result before using it.
ProjectScreen* Hud() {
    PlatformUI* set = CurrentSet();
    return set ? set->projectScreen.Get() : nullptr;
}

void SetHeader(const std::string& text) {
    if (ProjectScreen* hud = Hud())
        hud->SetHeader(text);
}

// The chain stops at the first missing link: no state, no space manager or no current space all
// give null. Callers then fall back to a section or project name for the header.
const SpaceAssetData* LoadedSpace() {
    const VelmoraManager* state = VelmoraManager::Instance();
    const SpaceManager* spaces = state ? state->spaceManager.Get() : nullptr;
    return spaces ? spaces->CurrentSpace() : nullptr;
}

CameraManager* Cameras() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->cameraManager.Get() : nullptr;
}

void ResetTourAnnotation() {
    PlatformUI* set = CurrentSet();
    if (set && set->tourAnnotationScreen)
        set->tourAnnotationScreen->ResetAnnotationScreen();
}

bool IsSpace(const ProjectSection& section) {
    return static_cast<ProjectSectionType>(section.SectionID) == ProjectSectionType::Space;
}

}  // namespace

// SectionID is cast straight to the enum, so an id the enum does not name passes through unchanged
// and has to land in a default branch.
ProjectSectionType ProjectSectionScreen::CurrentProjectSectionType() const {
    return currentProjectSection ? static_cast<ProjectSectionType>(currentProjectSection->SectionID)
                                 : ProjectSectionType::None;
}

// ---- Lifecycle ----

void ProjectSectionScreen::OnEnable() {
    Listen(true);
}

void ProjectSectionScreen::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void ProjectSectionScreen::Listen(bool on) {
    // One list serves both directions, so a handler added here is also removed on disable. Without
    // a hub nothing is registered.
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnUserLoggedIn.Subscribe({this, &ProjectSectionScreen::OnUserLoggedIn}, on);
    hub->OnProjectLoadComplete.Subscribe({this, &ProjectSectionScreen::OnProjectLoadComplete}, on);
    hub->OnDownloadCancel.Subscribe({this, &ProjectSectionScreen::OnDownloadCancel}, on);
    hub->OnOrbitMode.Subscribe({this, &ProjectSectionScreen::OnOrbitMode}, on);
    hub->OnFreeLookMode.Subscribe({this, &ProjectSectionScreen::OnFreeLookMode}, on);
    hub->OnARMode.Subscribe({this, &ProjectSectionScreen::OnARMode}, on);
    hub->OnStartPrivateSession.Subscribe({this, &ProjectSectionScreen::OnStartPrivateSession}, on);
    hub->OnEndPrivateSession.Subscribe({this, &ProjectSectionScreen::OnEndPrivateSession}, on);
    hub->OnProjectUnloaded.Subscribe({this, &ProjectSectionScreen::OnProjectUnloaded}, on);
}

void ProjectSectionScreen::Start() {
    // The panel must still stand at its hidden place here: CloseProjectSectionPanel slides back to
    // this recorded position every time.
    if (projectSectionPanel)
        initialProjectSectionPosition = projectSectionPanel->transform().localPosition();
    // The order has to match kSpaceScreen, kContactScreen, kGalleryScreen and kVideoScreen (0 to
    // 3).
    allProjectSectionScreen = {spacePanel, contactPanel, galleryPanel, videoPanel};
    settingsButtonList.clear();
    // Collected while the settings buttons are still children of settingsContent.
    // InstantiateProjectSectionButtons later moves them under the section list, and Reset uses
    // this list to bring them back.
    if (settingsContent) {
        const engine::SceneObject& content = settingsContent->gameObject();
        for (std::size_t i = 0; i < content.childCount(); ++i)
            settingsButtonList.emplace_back(&engine::RectTransform::Of(*content.GetChild(i)));
    }
    // A login that happened before this screen was listening sends no further event, so the stored
    // user name decides the first state of the button.
    const VelmoraManager* state = VelmoraManager::Instance();
    ShowPrivateSessionButton(state && !state->Username().empty());
}

// ---- The buttons ----

void ProjectSectionScreen::InstantiateProjectSectionButtons(const std::vector<ProjectSection>& sections) {
    // Appends to projectSectionButtonList without clearing it; Reset has to run between two
    // projects, or the old buttons stay in front of the new ones.
    engine::Scene& scene = gameObject().scene();
    for (const ProjectSection& section : sections) {
        auto* button = InstantiateUnder<ProjectSectionButtonController>(scene, projectSectionButtonPrefab,
                                                                        projectSectionButtonRoot);
        if (!button)
            continue;
        projectSectionButtonList.emplace_back(button);
        // Init takes no arguments, so the record has to be in place before it runs.
        button->projectSection = section;
        button->Init();
    }
    if (!projectSectionButtonRoot)
        return;
    // Moved only after the section buttons exist, so the settings buttons come after them in the
    // list.
    for (const engine::Ref<engine::RectTransform>& settings : settingsButtonList) {
        if (settings)
            settings->gameObject().SetParent(&projectSectionButtonRoot->gameObject(), false);
    }
}

void ProjectSectionScreen::ResetProjectSectionButtonsColor() {
    const UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    for (const engine::Ref<ProjectSectionButtonController>& button : projectSectionButtonList) {
        if (!button)
            continue;
        if (auto* face = button->gameObject().GetComponent<engine::Image>())
            face->color = ui->buttonOriginalColor;
    }
}

// Keeps a copy of the record and a reference to the button. The copy stays readable after the
// button is destroyed; the reference tells whether a later tap is on the same button.
void ProjectSectionScreen::MakeCurrent(ProjectSectionButtonController& button) {
    currentProjectSection = button.projectSection;
    currentButton_ = &button;
}

// ---- Opening sections ----

// The first section opens once the project has loaded, without the click guard.
void ProjectSectionScreen::OnProjectLoadComplete(const Project& project) {
    currentProject = project;
    // The project is stored before this test, so its name is available for headers even when it
    // has no section buttons.
    if (projectSectionButtonList.empty() || !projectSectionButtonList.front())
        return;
    ProjectSectionButtonController& first = *projectSectionButtonList.front();
    MakeCurrent(first);
    first.LoadProjectSectionData(true);
    // The first section is recorded as the space section whatever its SectionID is. OnTipsClick
    // returns to it until ShowProjectSection opens a Space section and replaces it.
    spaceProjectSection = first.projectSection;
    spaceButton_ = &first;
}

void ProjectSectionScreen::SyncProjectSectionSelection(const ProjectSection& section) {
    // A failed request can reset the panel (a cancel during a project load): walk over a copy.
    const std::vector<engine::Ref<ProjectSectionButtonController>> buttons = projectSectionButtonList;
    for (const engine::Ref<ProjectSectionButtonController>& button : buttons) {
        // A button destroyed by an earlier pass of this loop reads as null in the copy and is
        // skipped. Matching is by id, since the incoming section is a separate record and not the
        // button's own.
        if (!button || button->projectSection.ProjectSectionID != section.ProjectSectionID)
            continue;
        engine::Log::Info("ProjectSectionID: " + std::to_string(section.ProjectSectionID) +
                          " projectsectionData: " + std::to_string(button->projectSection.ProjectID));
        button->ShowProjectSection();
    }
}

// Takes one of three paths: 360 content closes the panel and loads, the button that is already
// current only has its screen shown again, and another button of a supported type becomes current
// and loads its data.
void ProjectSectionScreen::ShowProjectSection(ProjectSectionButtonController& button) {
    const ProjectSection& section = button.projectSection;
    engine::Log::Info("ShowProjectSection -> " + section.SectionName);
    const auto type = static_cast<ProjectSectionType>(section.SectionID);
    if (type == ProjectSectionType::Video360 || type == ProjectSectionType::PanoImage) {
        // The list names these kinds but their content opens in the side menu: the panel slides
        // away and the button's own load hands the reply to the side menu, each time it is tapped
        // (closing a 360 video closes its list too).
        MakeCurrent(button);
        CloseProjectSectionPanel(true);
        button.LoadProjectSectionData(false);
        return;
    }
    // Comparing buttons and not ids means that clearing currentButton_, as OnDownloadCancel does,
    // makes the next tap load the section again instead of showing a sub-screen that may not have
    // been filled.
    if (currentProjectSection && currentButton_.Get() == &button) {
        GoToCurrentProjectSection();
        return;
    }
    const SpaceAssetData* space = LoadedSpace();
    SetHeader(space ? space->SectionObjectName : section.ProjectSectionName);
    // Other types stop here: the header has already changed, but the previous section stays
    // current and nothing is loaded.
    if (type != ProjectSectionType::Image && type != ProjectSectionType::Video &&
        type != ProjectSectionType::Contact && type != ProjectSectionType::Space)
        return;
    MakeCurrent(button);
    // The load can end in Reset, which destroys the button, and section refers to a record inside
    // it. The reference turns null in that case, and the early return keeps the code below from
    // reading a dead record.
    const engine::Ref<ProjectSectionButtonController> opened(&button);
    button.LoadProjectSectionData(false);
    if (!opened)
        return;
    // Remembered apart from the current section, so that OnTipsClick can return to the space after
    // the user has opened, say, the contacts.
    if (type == ProjectSectionType::Space) {
        spaceProjectSection = section;
        spaceButton_ = opened;
    } else if (type == ProjectSectionType::Contact) {
        // Replaces the space name that was put in the header above when a space is loaded.
        SetHeader(section.ProjectSectionName);
    }
}

// Shows the current section from what is already in its sub-screen, without a new request. The
// project name goes into the header first; the contact and single-space cases then overwrite it.
void ProjectSectionScreen::GoToCurrentProjectSection() {
    if (currentProjectSection) {
        SetHeader(currentProject.data.ProjectName);
        switch (CurrentProjectSectionType()) {
            case ProjectSectionType::Image:
                GoToScreen(ScreenType::Image);
                break;
            case ProjectSectionType::Video:
                GoToScreen(ScreenType::Video);
                break;
            case ProjectSectionType::Contact:
                SetHeader(currentProjectSection->ProjectSectionName);
                GoToScreen(ScreenType::Contact);
                break;
            case ProjectSectionType::Space:
                // A list of tiles is worth showing only when there is a choice: with 2 tiles the
                // space screen opens, with 1 or 0 the panel just closes onto the space.
                if (SpaceCount() >= 2)
                    GoToScreen(ScreenType::Space);
                else
                    LoadCurrentSpace();
                break;
            default:
                break;
        }
    }
    ResetTourAnnotation();
}

// The panel is closed first because closing hides all four sub-screens; a screen activated before
// that call would be switched off again.
void ProjectSectionScreen::GoToScreen(ScreenType screen) {
    CloseProjectSectionPanel(true);
    switch (screen) {
        case ScreenType::Image:
            SetActive(galleryPanel, true);
            break;
        case ScreenType::Video:
            SetActive(videoPanel, true);
            break;
        case ScreenType::Space:
            SetActive(spacePanel, true);
            break;
        case ScreenType::Contact:
            SetActive(contactPanel, true);
            break;
        default:
            break;
    }
}

// Loads nothing itself: it closes the panel without the project background and names the loaded
// space in the header, or the current section when no space is loaded.
void ProjectSectionScreen::LoadCurrentSpace() {
    CloseProjectSectionPanel(false);
    if (const SpaceAssetData* space = LoadedSpace())
        SetHeader(space->SectionObjectName);
    else if (currentProjectSection)
        SetHeader(currentProjectSection->ProjectSectionName);
}

// ---- Sliding the panel ----

void ProjectSectionScreen::HideSubScreens() {
    for (const engine::Ref<engine::SceneObject>& screen : allProjectSectionScreen)
        SetActive(screen, false);
}

bool ProjectSectionScreen::AnySubScreenActive() const {
    for (const engine::Ref<engine::SceneObject>& screen : allProjectSectionScreen) {
        if (screen && screen->activeSelf())
            return true;
    }
    return false;
}

// Local position zero is the shown place. The panel is activated before the slide because closing
// leaves it inactive.
void ProjectSectionScreen::GoToProjectSectionPanel() {
    if (!projectSectionPanel)
        return;
    engine::SceneObject& panel = projectSectionPanel->gameObject();
    panel.SetActive(true);
    HideSubScreens();
    // Stops a close that is still running, so that two slides do not pull the panel in opposite
    // directions.
    engine::Tween::StopTarget(&panel);
    engine::Tween::MoveLocal(panel, engine::Vector3(0.0f), kSlideSeconds);
}

// Hides the sub-screens at once, but the panel object stays active until its slide ends. With
// showProjectBG the floor panel is hidden right away; without it, the floor panel can come back
// only when the slide is done.
void ProjectSectionScreen::CloseProjectSectionPanel(bool showProjectBG) {
    HideSubScreens();
    ProjectScreen* hud = Hud();
    if (hud)
        hud->OnProjectSectionClose(showProjectBG);
    if (hud && showProjectBG)
        SetActive(hud->floorPanel, false);
    if (!projectSectionPanel)
        return;
    engine::SceneObject& panel = projectSectionPanel->gameObject();
    engine::Tween::StopTarget(&panel);
    // The slide lasts kSlideSeconds and the screen may be destroyed meanwhile, so the callback
    // holds a reference it can test and not a bare this.
    const engine::Ref<ProjectSectionScreen> self(this);
    engine::Tween::MoveLocal(panel, initialProjectSectionPosition, kSlideSeconds)
        .OnComplete([self, showProjectBG] {
            ProjectSectionScreen* screen = self.Get();
            if (!screen || !screen->projectSectionPanel)
                return;
            screen->projectSectionPanel->gameObject().SetActive(false);
            // The widget set, camera and project screen are looked up again here, since they may
            // have changed during the slide.
            PlatformUI* set = CurrentSet();
            if (set && set->privateSession)
                SetActive(set->privateSession->privateSessionPanel, true);
            // The floor panel returns only in orbit mode, and only when the close did not ask for
            // the project background.
            const CameraManager* cameras = Cameras();
            ProjectScreen* hud = Hud();
            if (hud && !showProjectBG && cameras && cameras->cameraMode == CameraMode::OrbitMode)
                hud->ToggleFloorPanel(true);
        });
}

// ---- Filling the sub-screens ----

void ProjectSectionScreen::DestroyChildren(const engine::Ref<engine::RectTransform>& root) {
    if (!root)
        return;
    engine::SceneObject& parent = root->gameObject();
    // The index counts upward over the live child list, so this relies on Destroy leaving the list
    // unchanged while the loop runs.
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        engine::SceneObject* child = parent.GetChild(i);
        // Deactivated first so that the old child is out of sight even if its destruction takes
        // effect later.
        child->SetActive(false);
        gameObject().scene().Destroy(child);
    }
}

void ProjectSectionScreen::InstantiateGalleryUI(const GalleryAssetData& data) {
    PlatformUI* set = CurrentSet();
    if (!set)
        return;
    // The gallery controller is reset before the manager takes the new data, so what the reset
    // clears cannot be the new content.
    if (set->galleryController)
        set->galleryController->Reset();
    if (set->galleryManager)
        set->galleryManager->Init(data);
}

void ProjectSectionScreen::InstantiateVideoUI(const std::vector<VideoAssetdata>& videos) {
    // Video tiles are kept in no list; being children of videoRoot is what lets this call and
    // Reset find them again.
    DestroyChildren(videoRoot);
    engine::Scene& scene = gameObject().scene();
    for (const VideoAssetdata& video : videos) {
        if (auto* tile = InstantiateUnder<VideoButtonController>(scene, videoControllerPrefab, videoRoot)) {
            tile->videoAssetdata = video;
            tile->Init();
        }
    }
}

void ProjectSectionScreen::InstantiateContactUI(const ContactData& data) {
    DestroyChildren(contactRoot);
    contactButtonList.clear();
    engine::Scene& scene = gameObject().scene();
    // Each card gets the number of contacts in the reply, not the number built so far: with 3
    // contacts all three cards receive 3.
    const int count = static_cast<int>(data.assetdata.size());
    for (const ContactAssetdata& contact : data.assetdata) {
        if (auto* card = InstantiateUnder<ContactController>(scene, contactControllerPrefab, contactRoot)) {
            card->contactAssetdata = contact;
            contactButtonList.emplace_back(card);
            card->Init(count);
        }
    }
}

// Rebuilds the tiles and with them SpaceCount, which later decides between the tile list and going
// straight to the space.
void ProjectSectionScreen::InstantiateSpaceButtons(const SpaceData& data) {
    DestroyChildren(spaceButtonRoot);
    spaceButtonList.clear();
    engine::Scene& scene = gameObject().scene();
    for (const SpaceAssetData& space : data.assetdata) {
        if (auto* tile = InstantiateUnder<SpaceButtonController>(scene, spaceButtonPrefab, spaceButtonRoot)) {
            spaceButtonList.emplace_back(tile);
            tile->spaceAssetData = space;
            tile->Init();
        }
    }
    // Called after the loop, when spaceButtonList is complete, and also for an empty reply, which
    // leaves a count of 0.
    if (ProjectScreen* hud = Hud())
        hud->SetCollectionButton();
}

// ---- Space selection ----

void ProjectSectionScreen::SyncSpaceSelection(const ProjectSectionObjectSelectionData& selection) {
    // Runs before the checks below, so the audio channel is left even when the selection is then
    // ignored.
    if (auto* rooms = MultiNetworkHandler::Instance())
        rooms->DisconnectAudioChannel();
    // Tiles belong to the current section, so a selection for another section, or one that is not
    // a Space, has nothing here to match.
    if (!currentProjectSection || !IsSpace(selection.ProjectSectionData) ||
        selection.ProjectSectionData.ProjectSectionID != currentProjectSection->ProjectSectionID)
        return;
    // Only the first tile with the selected id is loaded. If none matches, the panel is still
    // reset and closed.
    for (const engine::Ref<SpaceButtonController>& tile : spaceButtonList) {
        if (tile && tile->spaceAssetData &&
            tile->spaceAssetData->SectionObjectID == selection.SectionObjectID) {
            tile->LoadSpace();
            break;
        }
    }
    if (ProjectScreen* hud = Hud())
        hud->ResetPanel();
    CloseProjectSectionPanel(false);
}

// ---- Settings buttons and viewing modes ----

void ProjectSectionScreen::SetSettingsButtons(bool resetAnchor, bool resetModel, bool joystick) {
    // The three flags are set together on each mode change, so no button is left over from the
    // mode before.
    SetActive(resetAnchorButton, resetAnchor);
    SetActive(resetModelButton, resetModel);
    SetActive(joyStickButton, joystick);
}

void ProjectSectionScreen::OnOrbitMode() {
    SetSettingsButtons(false, true, false);
}

void ProjectSectionScreen::OnFreeLookMode() {
    SetSettingsButtons(false, true, true);
}

void ProjectSectionScreen::OnARMode() {
    // A missing anchor manager counts as AR not being supported, which hides the reset anchor
    // button as well.
    const ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
    SetSettingsButtons(anchors && anchors->isARSupported, false, false);
}

void ProjectSectionScreen::OnVelmoraHomeClick() {
    // The panel is emptied before the home event goes out, so listeners already find no current
    // section and no tiles.
    Reset();
    if (EventManager* hub = EventManager::Instance())
        hub->OnVelmoraHomeInvoke();
}

void ProjectSectionScreen::OnResetAnchorClick() {
    CloseProjectSectionPanel(false);
    const VelmoraManager* state = VelmoraManager::Instance();
    if (PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr)
        playspace->ResetAnchorMobile();
    if (ProjectScreen* hud = Hud())
        hud->ResetPanel();
}

void ProjectSectionScreen::OnResetModelClick() {
    CloseProjectSectionPanel(false);
    if (CameraManager* cameras = Cameras())
        cameras->OnResetModel();
    if (ProjectScreen* hud = Hud())
        hud->ResetPanel();
}

void ProjectSectionScreen::OnMuteButtonClick() {
    // Flipped first, so the icon, the label and the voice call below all use the new state. The
    // label names what the next press will do: once muted it reads "Unmute".
    IsMuted = !IsMuted;
    if (muteUnmuteButton) {
        const engine::SceneObject& button = muteUnmuteButton->gameObject();
        if (button.childCount() > kMuteIconChild) {
            if (auto* icon = button.GetChild(kMuteIconChild)->GetComponent<engine::Image>())
                icon->sprite = IsMuted ? muteOnSprite : muteOffSprite;
        }
        // Each child is checked on its own, so a button with only an icon still gets its sprite
        // changed.
        if (button.childCount() > kMuteLabelChild) {
            if (auto* label = button.GetChild(kMuteLabelChild)->GetComponent<engine::Text>())
                label->text = IsMuted ? "Unmute" : "Mute";
        }
    }
    const VelmoraManager* state = VelmoraManager::Instance();
    if (VoiceCommunication* voice = state ? state->voiceCommunication.Get() : nullptr)
        voice->MuteSelf(IsMuted);
}

void ProjectSectionScreen::OnTipsClick() {
    CloseProjectSectionPanel(false);
    ResetProjectSectionButtonsColor();
    // Makes the space section current again, record and button together. If the contacts were open
    // before, a tap on their button now loads them anew, while a tap on the space button just
    // shows the space.
    if (spaceProjectSection) {
        currentProjectSection = spaceProjectSection;
        currentButton_ = spaceButton_;
    }
    if (CameraManager* cameras = Cameras())
        cameras->OnResetModel();
    PlatformUI* set = CurrentSet();
    if (set && set->coachMarkTutorial)
        set->coachMarkTutorial->StartCoachMarkTutorial();
    if (ProjectScreen* hud = Hud())
        hud->ResetPanel();
}

// ---- Cancel, sessions and teardown ----

void ProjectSectionScreen::OnDownloadCancel() {
    // Has to be tested before the close below, which hides every sub-screen. With none open, a
    // cancelled download leaves the panel and the current section as they are.
    if (!AnySubScreenActive())
        return;
    CloseProjectSectionPanel(false);
    const SpaceAssetData* space = LoadedSpace();
    SetHeader(space ? space->SectionObjectName : currentProject.data.ProjectName);
    ResetProjectSectionButtonsColor();
    // Forgetting the section makes the next tap on the same button load it again. The space
    // section is kept, so OnTipsClick can still return to it.
    currentProjectSection.reset();
    currentButton_ = nullptr;
}

void ProjectSectionScreen::ShowPrivateSessionButton(bool show) {
    SetActive(privateSessionButton, show);
}

void ProjectSectionScreen::OnUserLoggedIn() {
    ShowPrivateSessionButton(true);
}

void ProjectSectionScreen::OnStartPrivateSession() {
    // The button is hidden for the length of the session; OnEndPrivateSession shows it again. Both
    // empty the panel, so sections have to be built anew on either side.
    ShowPrivateSessionButton(false);
    Reset();
}

void ProjectSectionScreen::OnEndPrivateSession() {
    ShowPrivateSessionButton(true);
    Reset();
}

void ProjectSectionScreen::OnProjectUnloaded() {
    Reset();
}

// Empties the panel; the sections it forgets belong to the project that is going, so a section
// of the next project is never taken for the current one.
void ProjectSectionScreen::Reset() {
    // Switched off at once, without the slide that CloseProjectSectionPanel uses.
    if (projectSectionPanel)
        projectSectionPanel->gameObject().SetActive(false);
    PlatformUI* set = CurrentSet();
    if (set && set->galleryController)
        set->galleryController->Reset();
    // Settings buttons belong to the scene and are reused for each project, so they go back to
    // settingsContent and settingsButtonList is not cleared.
    if (settingsContent) {
        for (const engine::Ref<engine::RectTransform>& settings : settingsButtonList) {
            if (settings)
                settings->gameObject().SetParent(&settingsContent->gameObject(), false);
        }
    }
    // Destroyed through the list and not with DestroyChildren, because the settings buttons can
    // share the same root and must survive.
    for (const engine::Ref<ProjectSectionButtonController>& button : projectSectionButtonList) {
        if (!button)
            continue;
        button->gameObject().SetActive(false);
        gameObject().scene().Destroy(&button->gameObject());
    }
    projectSectionButtonList.clear();
    DestroyChildren(spaceButtonRoot);
    DestroyChildren(contactRoot);
    DestroyChildren(videoRoot);
    // The lists are cleared along with the tiles, so SpaceCount is 0 until the next reply is
    // filled in.
    spaceButtonList.clear();
    contactButtonList.clear();
    currentProjectSection.reset();
    spaceProjectSection.reset();
    currentButton_ = nullptr;
    spaceButton_ = nullptr;
}

}  // namespace velmora
