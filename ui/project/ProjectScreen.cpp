/*
 * Drives the on-screen controls shown over an open project: header, mode buttons, floor row,
 * section menu buttons and user corner. Clicks on the mode buttons change no widgets here; they
 * raise a hub event or start a camera transition, and the handlers subscribed in Listen set the
 * buttons once the mode event arrives, so a mode change raised elsewhere gives the same result.
 * currentSpace is the shared state behind much of this: loading a space fills it, Reset clears it,
 * and the header text and the orbit and free-look rules read it. Floor buttons are built one per
 * call and removed together.
 */
#include "ui/project/ProjectScreen.h"

#include "collaboration/PrivateSessionManager.h"
#include "collaboration/RemoteHeadManagerWithCustomHead.h"
#include "core/events/EventManager.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "stage/anchoring/ARAnchorPlacementManager.h"
#include "stage/camera/CameraManager.h"
#include "stage/playspace/PlayspaceManager.h"
#include "training/tours/TourAnnotationScreen.h"
#include "ui/UIManager.h"
#include "ui/UiRefs.h"
#include "ui/project/ButtonIcon.h"
#include "ui/project/ProjectSectionScreen.h"

namespace velmora {

namespace {

// The floor button template's child that shows the floor's picture.
constexpr std::size_t kFloorImageChild = 1;

// Looked up on each call instead of cached, so it follows whichever widget set is current. Null
// when there is no set or the set has no section screen; callers must check.
ProjectSectionScreen* SectionPanel() {
    PlatformUI* set = CurrentSet();
    return set ? set->projectSectionScreen.Get() : nullptr;
}

// Null until both the state manager and its camera manager exist. Callers then skip the camera
// part of their work and carry on with the rest.
CameraManager* Cameras() {
    VelmoraManager* state = VelmoraManager::Instance();
    return state ? state->cameraManager.Get() : nullptr;
}

// Without an anchor manager the answer is false, which hides the AR button in the orbit and
// free-look modes.
bool ARSupported() {
    const ARAnchorPlacementManager* anchors = ARAnchorPlacementManager::Instance();
    return anchors && anchors->isARSupported;
}

void ResetTourAnnotation() {
    PlatformUI* set = CurrentSet();
    if (set && set->tourAnnotationScreen)
        set->tourAnnotationScreen->ResetAnnotationScreen();
}

// Children being destroyed are deactivated first, so that they no longer count as buttons while
// their destruction waits for the end of the frame.
std::size_t ActiveChildCount(const engine::Ref<engine::RectTransform>& parent) {
    if (!parent)
        return 0;
    const engine::SceneObject& object = parent->gameObject();
    std::size_t count = 0;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        // activeSelf looks at the child's own switch and not at its parents, so the buttons still
        // count while a panel above them is hidden. ToggleFloorPanel depends on this to decide
        // whether a hidden row may be shown.
        if (object.GetChild(i)->activeSelf())
            ++count;
    }
    return count;
}

// The whole main texture of the floor model's material, pivot at the centre; none when the model
// has no renderer, material or texture.
engine::SpritePtr FloorSprite(const engine::SceneObject& floorModel) {
    const auto* renderer = floorModel.GetComponent<engine::MeshRenderer>();
    const engine::MaterialPtr material = renderer ? renderer->material() : nullptr;
    engine::TexturePtr texture = material ? material->GetTexture("_MainTex") : nullptr;
    return texture ? engine::Sprite::Create(std::move(texture)) : nullptr;
}

}  // namespace

// ---- Lifecycle ----

void ProjectScreen::OnEnable() {
    UserDetails::OnEnable();
    Listen(true);
}

// Undoes OnEnable in reverse order: the hub handlers go first, while the base class part is still
// enabled.
void ProjectScreen::OnDisable() {
    Listen(false);
    UserDetails::OnDisable();
}

// A member delegate does not keep its object alive: remove it before the object goes.
void ProjectScreen::Listen(bool on) {
    // One list serves both directions, so a handler added here is also removed on disable. With no
    // hub nothing is subscribed, and nothing retries until the next enable.
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnSpaceLoadComplete.Subscribe({this, &ProjectScreen::OnSpaceLoadComplete}, on);
    hub->OnDownloadCancel.Subscribe({this, &ProjectScreen::OnDownloadCancel}, on);
    hub->OnOrbitMode.Subscribe({this, &ProjectScreen::OnOrbitMode}, on);
    hub->OnFreeLookMode.Subscribe({this, &ProjectScreen::OnFreeLookMode}, on);
    hub->OnARMode.Subscribe({this, &ProjectScreen::OnARMode}, on);
    hub->OnJoyStickMode.Subscribe({this, &ProjectScreen::OnJoyStickMode}, on);
    hub->OnTouchMode.Subscribe({this, &ProjectScreen::OnTouchMode}, on);
    // Starting and ending a private session both run the full unload, so either one clears the
    // space and the floor row.
    hub->OnStartPrivateSession.Subscribe({this, &ProjectScreen::OnUnloadProject}, on);
    hub->OnEndPrivateSession.Subscribe({this, &ProjectScreen::OnUnloadProject}, on);
    hub->OnStartAnchorPlacement.Subscribe({this, &ProjectScreen::OnStartAnchorPlacement}, on);
    hub->OnAnchorPlaced.Subscribe({this, &ProjectScreen::OnAnchorPlacementEnded}, on);
    hub->OnStopAnchorPlacement.Subscribe({this, &ProjectScreen::OnAnchorPlacementEnded}, on);
}

void ProjectScreen::Start() {
    UserDetails::Start();
    Reset();
    // The base class opens and closes whatever CurrentUserOptionPanel points to; here it begins as
    // the panel that offers logout only.
    CurrentUserOptionPanel = LogoutOnlyPanel;
    SetActive(anchorPlacementCloseButton, false);
}

void ProjectScreen::Update() {
    FollowOrientation(engine::Device::Orientation());
}

void ProjectScreen::SetHeader(const std::string& text) {
    if (header)
        header->text = text;
}

// ---- Project load and unload ----

void ProjectScreen::OnProjectLoadComplete(const Project& project) {
    UserDetails::OnProjectLoadComplete(project);
    engine::Log::Info("<color=green> " + gameObject().name() +
                      " <b> ----- OnProjectLoadComplete ---- </b> </color> " + project.data.ProjectName +
                      " ");
    currentProject = project;
    // A space may already be loaded when the project completes, and its name then wins over the
    // project's.
    SetHeader(currentSpace ? currentSpace->SectionObjectName : project.data.ProjectName);
    if (header)
        header->gameObject().SetActive(true);
    SetActive(hamburgerButton, true);
    SetActive(projectScreenHUD, true);
    SetActive(projectPanel, true);
    SetActive(CurrentUserOptionPanel, false);
}

// Raised by the teardown after the space is gone: the mode handlers that OnOrbitMode reaches run
// with no space loaded.
void ProjectScreen::OnUnloadProject() {
    // The orbit event must come before Reset. OnOrbitMode runs inside this call and may show the
    // AR button, the free-look button and the floor row; Reset then hides them again. In the
    // opposite order they would stay visible with no project open.
    if (isProjectLoaded) {
        if (EventManager* hub = EventManager::Instance())
            hub->OnOrbitModeInvoke();
    }
    Reset();
    UserDetails::OnUnloadProject();
}

// Brings the controls to their state with no space. The right panel, the header text and
// currentProject are left as they are. Clearing currentSpace also makes both space-flag queries
// answer false until another space loads.
void ProjectScreen::Reset() {
    SetActive(projectScreenHUD, false);
    SetActive(projectBGScreen, false);
    SetActive(projectPanel, false);
    SetActive(hamburgerButton, true);
    SetActive(closeProjectSectionButton, false);
    SetActive(arButton, false);
    SetActive(freeLookButton, false);
    SetActive(orbitButton, false);
    SetButtonIcon(arButton, arOnSprite);
    DestroyFloorButtons();
    SetActive(floorPanel, false);
    currentSpace.reset();
}

// ---- Viewing modes ----

bool ProjectScreen::DollHouseDisabled() const {
    // No space counts as not disabled, so LeaveAR then picks orbit mode. Callers that must tell
    // "allowed" from "no space" test currentSpace themselves, as the two mode handlers do.
    return currentSpace && currentSpace->MediaFilePropertyBag.IsDollHouseDisabled;
}

bool ProjectScreen::RealscaleDisabled() const {
    return currentSpace && currentSpace->MediaFilePropertyBag.IsRealscaleDisabled;
}

// A rule that reads a space flag (orbit, free look) leaves its button as it is without a space.
void ProjectScreen::ShowModeButtons(std::optional<bool> orbit, std::optional<bool> freeLook, bool ar) {
    if (orbit)
        SetActive(orbitButton, *orbit);
    if (freeLook)
        SetActive(freeLookButton, *freeLook);
    SetActive(arButton, ar);
}

void ProjectScreen::OnSpaceLoadComplete(const SpaceAssetData& space) {
    // Stored first because the two flag queries below read currentSpace, not the argument; later,
    // they would answer for the previous space.
    currentSpace = space;
    SetActive(orbitButton, !DollHouseDisabled());
    SetActive(freeLookButton, !RealscaleDisabled());
    SetActive(arButton, ARSupported());
    SetActive(panelRight, true);
    SetHeader(space.SectionObjectName);
}

void ProjectScreen::OnOrbitMode() {
    engine::Log::Info("---- ON ORBIT MODE -----");
    // The button of the mode just entered is hidden, and the other is offered only if the space
    // allows it.
    const std::optional<bool> freeLook =
        currentSpace ? std::optional<bool>(!RealscaleDisabled()) : std::nullopt;
    ShowModeButtons(false, freeLook, ARSupported());
    SetButtonIcon(arButton, arOnSprite);
    SetActive(joystickController, false);
    // Orbit is the mode that shows the floor row; free look hides it. The request has no effect on
    // a space without floor buttons.
    ToggleFloorPanel(true);
}

void ProjectScreen::OnFreeLookMode() {
    engine::Log::Info("---- ON FREELOOK MODE -----");
    const std::optional<bool> orbit = currentSpace ? std::optional<bool>(!DollHouseDisabled()) : std::nullopt;
    ShowModeButtons(orbit, false, ARSupported());
    SetButtonIcon(arButton, arOnSprite);
    const VelmoraManager* state = VelmoraManager::Instance();
    // Entering free look restores the joystick according to the stored preference, so a choice of
    // touch or stick can outlast a stay in another mode.
    SetActive(joystickController, state && state->isJoystickEnabled());
    SetActive(floorPanel, false);
}

void ProjectScreen::OnARMode() {
    // The AR button is shown here without asking for support, since in this mode it is the way
    // out: a click reaches LeaveAR. The two other mode buttons are hidden meanwhile.
    ShowModeButtons(false, false, true);
    SetButtonIcon(arButton, arOffSprite);
    SetActive(joystickController, false);
}

void ProjectScreen::OnJoyStickMode() {
    const CameraManager* cameras = Cameras();
    // The stick appears only in free look; in orbit or AR, or without a camera manager, the event
    // hides it.
    SetActive(joystickController, cameras && cameras->cameraMode == CameraMode::FreeLookMode);
}

void ProjectScreen::OnTouchMode() {
    SetActive(joystickController, false);
}

void ProjectScreen::OnOrbitButtonClick() {
    CameraManager* cameras = Cameras();
    // With double tap enabled, the camera manager runs a transition and no orbit event is raised
    // from here. Otherwise the event is raised directly.
    if (cameras && cameras->isDoubleTapEnabled) {
        cameras->ActivateOrbitModeTransition();
        return;
    }
    if (EventManager* hub = EventManager::Instance())
        hub->OnOrbitModeInvoke();
}

void ProjectScreen::OnFreeLookButtonClick() {
    // Cleared before the event, so the handlers already see it off. An orbit click afterwards
    // raises the event directly, unless something has set the flag again.
    if (CameraManager* cameras = Cameras())
        cameras->isDoubleTapEnabled = false;
    if (EventManager* hub = EventManager::Instance())
        hub->OnFreeLookModeInvoke();
}

void ProjectScreen::OnARButtonClick() {
    const VelmoraManager* state = VelmoraManager::Instance();
    if (state && state->IsARMode()) {
        LeaveAR();
        return;
    }
    if (EventManager* hub = EventManager::Instance())
        hub->OnARModeInvoke();
}

// A space without a dollhouse has no orbit view to return to.
void ProjectScreen::LeaveAR() {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    if (DollHouseDisabled())
        hub->OnFreeLookModeInvoke();
    else
        hub->OnOrbitModeInvoke();
}

void ProjectScreen::OnJoystickButtonClick() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnJoyStickInvoke();
}

void ProjectScreen::OnTouchButtonClick() {
    if (EventManager* hub = EventManager::Instance())
        hub->OnTouchInvoke();
}

// ---- Anchor placement ----

void ProjectScreen::OnStartAnchorPlacement() {
    SetActive(anchorPlacementCloseButton, true);
}

void ProjectScreen::OnAnchorPlacementEnded() {
    SetActive(anchorPlacementCloseButton, false);
}

void ProjectScreen::OnStopAnchorPlacementClick() {
    // Through the subscription in Listen this also reaches OnAnchorPlacementEnded, which hides the
    // close button, so it is not hidden again here. The main panel comes back next, and leaving AR
    // is last.
    if (EventManager* hub = EventManager::Instance())
        hub->OnStopAnchorPlacementInvoke();
    if (PlatformUI* set = CurrentSet())
        SetActive(set->mainPanel, true);
    LeaveAR();
}

// ---- Section panel in and out ----

void ProjectScreen::OnHamburgerButtonClick() {
    SetActive(projectBGScreen, true);
    // While the section menu is open the header names the project; OnCloseButtonClick puts the
    // space's name back if there is one.
    SetHeader(currentProject.data.ProjectName);
    if (ProjectSectionScreen* panel = SectionPanel())
        panel->GoToProjectSectionPanel();
    PlatformUI* set = CurrentSet();
    if (set && set->privateSession)
        SetActive(set->privateSession->privateSessionPanel, false);
    SetActive(hamburgerButton, false);
    SetActive(CurrentUserOptionPanel, false);
    SetActive(UserCountPanel, false);
    SetActive(closeProjectSectionButton, true);
    // The camera mode decides, as the floor row is shown by orbit mode; in other modes it is left
    // alone.
    const CameraManager* cameras = Cameras();
    if (cameras && cameras->cameraMode == CameraMode::OrbitMode)
        SetActive(floorPanel, false);
    ResetTourAnnotation();
    SetActive(panelRight, false);
}

void ProjectScreen::OnCloseButtonClick() {
    SetActive(projectBGScreen, false);
    SetHeader(currentSpace ? currentSpace->SectionObjectName : currentProject.data.ProjectName);
    if (ProjectSectionScreen* panel = SectionPanel())
        panel->CloseProjectSectionPanel(false);
    SetActive(hamburgerButton, true);
    SetActive(closeProjectSectionButton, false);
    SetActive(panelRight, true);
}

void ProjectScreen::OnCollectionButtonClick() {
    SetActive(panelRight, false);
    if (ProjectSectionScreen* panel = SectionPanel())
        panel->GoToCurrentProjectSection();
}

// Leaves the right panel and the header alone; ResetPanel is the call that restores those two.
void ProjectScreen::OnProjectSectionClose(bool showProjectBG) {
    SetActive(projectBGScreen, showProjectBG);
    SetActive(hamburgerButton, true);
    SetActive(closeProjectSectionButton, false);
    SetCollectionButton();
}

void ProjectScreen::SetCollectionButton() {
    const ProjectSectionScreen* panel = SectionPanel();
    // A missing panel is treated as None, which hides the button. The Space case can therefore use
    // panel without a null check.
    const ProjectSectionType type = panel ? panel->CurrentProjectSectionType() : ProjectSectionType::None;
    switch (type) {
        case ProjectSectionType::None:
            SetActive(collectionButton, false);
            break;
        case ProjectSectionType::Image:
        case ProjectSectionType::Video:
        case ProjectSectionType::Contact:
        case ProjectSectionType::PanoImage:
            SetActive(collectionButton, true);
            break;
        case ProjectSectionType::Space:
            // A collection of spaces is worth opening only when there is a choice: with one space
            // the button is hidden, with two it appears.
            SetActive(collectionButton, panel->SpaceCount() >= 2);
            break;
        default:
            break;
    }
}

void ProjectScreen::ResetPanel() {
    SetActive(panelRight, true);
    if (currentSpace)
        SetHeader(currentSpace->SectionObjectName);
}

// ---- Floor row ----

void ProjectScreen::ToggleFloorPanel(bool toggle) {
    // A request to show is granted only if an active button exists. Three floors give a count of 3
    // and the row appears; right after DestroyFloorButtons the count is 0 and it stays hidden,
    // even though the old children still exist until the frame ends.
    SetActive(floorPanel, toggle && ActiveChildCount(floorButtonParent) > 0);
}

// Adds one button for one floor and does not show the row; ToggleFloorPanel must be called once
// the buttons are in place. Without a parent or a floor nothing is made.
void ProjectScreen::InstantiateFloorButtons(const std::shared_ptr<DollhouseFloor>& floor,
                                            engine::SceneObject& floorModel) {
    if (!floorButtonParent || !floor)
        return;
    engine::SceneObject& button =
        gameObject().scene().Instantiate(floorButtonObject, &floorButtonParent->gameObject());
    floor->ButtonReference = &button;
    if (auto* press = button.GetComponent<engine::Button>()) {
        // The listener holds the floor weakly, so a button does not keep its floor alive. The
        // floor and the playspace manager are both resolved at click time, and the click does
        // nothing if either is gone.
        std::weak_ptr<DollhouseFloor> level = floor;
        press->onClick.AddListener([level] {
            const VelmoraManager* state = VelmoraManager::Instance();
            PlayspaceManager* playspace = state ? state->playspaceManager.Get() : nullptr;
            if (const std::shared_ptr<DollhouseFloor> target = level.lock(); target && playspace)
                playspace->SwitchFloors(target);
        });
    }
    engine::SpritePtr sprite = FloorSprite(floorModel);
    // The picture is child 1, so the button needs at least two children. With fewer, or with no
    // texture on the model, the button still works and keeps the template's look.
    if (!sprite || button.childCount() <= kFloorImageChild)
        return;
    if (auto* image = button.GetChild(kFloorImageChild)->GetComponent<engine::Image>())
        image->sprite = std::move(sprite);
}

void ProjectScreen::DestroyFloorButtons() {
    if (floorButtonParent) {
        engine::SceneObject& parent = floorButtonParent->gameObject();
        // Walking forward by index relies on Destroy waiting for the end of the frame. Three
        // children are visited as 0, 1, 2; if they left the list at once, the count would shrink
        // under the loop and the second would be skipped.
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            engine::SceneObject* child = parent.GetChild(i);
            child->SetActive(false);
            gameObject().scene().Destroy(child);
        }
    }
    SetActive(floorPanel, false);
}

// ---- Orientation ----

void ProjectScreen::FollowOrientation(engine::DeviceOrientation orientation) {
    // Update calls this every frame, so the work is done only on a change.
    if (currentOrientation == orientation)
        return;
    currentOrientation = orientation;
    switch (orientation) {
        case engine::DeviceOrientation::LandscapeLeft:
        case engine::DeviceOrientation::LandscapeRight:
            SetActive(UserListPortraitPanel, false);
            // Only the pointer moves to the other layout and the old panel is hidden; a list that
            // was open is not reopened in the new layout.
            CurrentUserListPanel = UserListLandscapePanel;
            isDeviceOriented = true;
            break;
        case engine::DeviceOrientation::Portrait:
            SetActive(UserListLandscapePanel, false);
            CurrentUserListPanel = UserListPortraitPanel;
            isDeviceOriented = true;
            break;
        // Other orientations, such as lying flat, are remembered but keep the last layout.
        // Portrait, flat, portrait runs the portrait case twice, with the same result.
        default:
            break;
    }
}

// ---- User corner ----

void ProjectScreen::OnUserButtonClick() {
    const VelmoraManager* state = VelmoraManager::Instance();
    // A negative user id means nobody is logged in, so the click leads to the login screen and the
    // toggle below is not touched. An id of 0 counts as a user.
    if (!state || state->UserId() < 0) {
        if (UIManager* ui = UIManager::Instance())
            ui->GoToScreen(ScreenType::Login);
        return;
    }
    isTopRightLoginOn = !isTopRightLoginOn;
    if (isTopRightLoginOn)
        engine::Log::Info("CurrentUserOptionPanel is " +
                          (CurrentUserOptionPanel ? CurrentUserOptionPanel->name() : std::string("null")));
    SetActive(CurrentUserOptionPanel, isTopRightLoginOn);
}

void ProjectScreen::OnLogoutTopRightPanelClick() {
    SetActive(BackgroundPanel, true);
    TurnOnLogout();
}

void ProjectScreen::GoBackFromLogoutScreen() {
    SetActive(LogoutPanel, false);
    SetActive(BackgroundPanel, false);
    SetActive(CurrentUserOptionPanel, false);
}

void ProjectScreen::OnUserListTopRightPanelClick() {
    isUserList = true;
    SetActive(CurrentUserListPanel, true);
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance())
        heads->RefreshUserListUI();
}

void ProjectScreen::CloseUserList() {
    // Back to page 0 on closing, so the refresh done at the next opening starts from the first
    // page.
    if (auto* heads = RemoteHeadManagerWithCustomHead::Instance())
        heads->currentUserPage = 0;
    SetActive(CurrentUserListPanel, false);
}

void ProjectScreen::OnNextUserClick() {
    auto* heads = RemoteHeadManagerWithCustomHead::Instance();
    if (!heads)
        return;
    // The page number moves before the refresh, for example from 0 to 1, so the list is rebuilt
    // with the new page already set.
    ++heads->currentUserPage;
    heads->RefreshUserListUI();
    heads->isBackUserActive = true;
}

void ProjectScreen::OnBackUserClick() {
    auto* heads = RemoteHeadManagerWithCustomHead::Instance();
    if (!heads)
        return;
    heads->isBackUserActive = true;
    --heads->currentUserPage;
    heads->RefreshUserListUI();
    heads->isBackUserActive = false;
}

}  // namespace velmora
