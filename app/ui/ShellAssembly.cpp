/*
 * Builds the whole interface in code, once for the phone and once for the tablet, each set under
 * its own canvas with a PlatformUI component that records its parts. The builders share one
 * pattern: create the rectangles, add a screen component, store the parts in its fields and
 * connect the buttons to its methods. Sibling order decides what is drawn on top, so the order of
 * the calls matters, and a few objects are moved afterwards. BuildShell ties it together: it keeps
 * the UIManager inactive until both sets are assigned, wakes it, and only then builds what depends
 * on the set it chose. Both sets share one map camera and that one manager.
 */
#include "app/ui/ShellAssembly.h"

#include <algorithm>

#include "app/ui/MenusAssembly.h"
#include "app/ui/ProjectViewAssembly.h"
#include "core/config/APIManager.h"
#include "core/state/VelmoraManager.h"
#include "core/status/VelmoraInfo.h"
#include "core/theme/ThemeLoader.h"
#include "engine/device/DeepLink.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/PlatformUI.h"
#include "ui/UIManager.h"
#include "ui/home/HomeScreen.h"
#include "ui/home/InfoScreen.h"
#include "ui/home/ProjectButtonController.h"
#include "ui/home/RegionalServerScreen.h"
#include "ui/home/SettingsScreen.h"
#include "ui/project/DesignController.h"
#include "ui/project/ProjectScreen.h"
#include "ui/shell/MapPanel.h"
#include "ui/shell/UIController.h"
#include "ui/signin/LoginScreen.h"
#include "ui/signin/SideLoadProjectController.h"
#include "ui/style/Shapes.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

// The widget sets' canvases are created with order 0, so the splash canvas is drawn over either of
// them.
constexpr int kSplashSortingOrder = 100;
// Where the sliding panels rest while hidden: right of any window the canvas scaler can give.
constexpr float kOffscreenFactor = 2.0f;
constexpr float kLogoSize = Spacing::Units(10);
constexpr float kBadgeInset = Spacing::Units(1);
constexpr float kDialogWidth = Spacing::Units(52);
constexpr float kDialogHeight = Spacing::Units(26);
// Measured from the top of the panel: the header, a gap, the search row, and a second gap. With a
// header of 56, a control of 48 and a gap of 16, for example, the search row spans 72 to 120 and
// this is 136.
constexpr float kListTop = Spacing::kHeaderHeight + Spacing::kControlHeight + 2 * Spacing::kMedium;
constexpr float kNoticeHeight = Spacing::Units(4);
// The map camera looks straight down on the dollhouse from this high above the playspace's origin.
constexpr float kMapCameraHeight = 30.0f;
// A pitch about the x axis; at 90 the camera's forward direction points straight down.
constexpr float kLookDownDegrees = 90.0f;

// Takes any callable by value and moves it into the listener list. The callable outlives the
// builder that made it, so it may capture components by reference, since they live on scene
// objects, but not the builder's own local values.
template <typename Action>
void OnClick(engine::Button& button, Action action) {
    button.onClick.AddListener(std::move(action));
}

// The content area of a panel below its header.
RectTransform& Body(SceneObject& panel, const std::string& name, float top = Spacing::kHeaderHeight) {
    // Stretches over the whole panel, then pulls only the top edge down. Offsets count upwards,
    // hence the minus sign.
    RectTransform& body = UiBuilder::Stretched(panel, name);
    body.SetOffsetMax({0, -top});
    return body;
}

// A column of controls of the form's width, centred under the header.
RectTransform& FormColumn(const UiBuilder& ui, SceneObject& panel, const std::string& name) {
    RectTransform& column = RectTransform::Create(panel, name);
    column.gameObject().SetLayer(panel.layer());
    // Anchors and pivot both sit at the top centre, so the column hangs down from its anchored
    // position and grows downwards whatever the panel's height.
    column.SetAnchors({0.5f, 1}, {0.5f, 1});
    column.SetPivot({0.5f, 1});
    column.SetSizeDelta({ui.metrics().formWidth, Spacing::Units(72)});
    column.SetAnchoredPosition({0, -(Spacing::kHeaderHeight + Spacing::kLarge)});
    auto& layout = ui.Column(column, Spacing::kMedium);
    layout.padding = {Spacing::kMedium, Spacing::kMedium, 0, 0};
    return column;
}

// The content column of a side panel: the panel's width less its margins, below its header.
RectTransform& PanelColumn(const UiBuilder& ui, SceneObject& panel, const std::string& name) {
    RectTransform& column = FormColumn(ui, panel, name);
    // Starts from FormColumn and keeps its pivot, vertical position and layout. Once the anchors
    // span the panel's width, the x of the size delta is added to that width instead of being the
    // width itself: a panel 400 wide with margins of 16 gives 400 - 32 = 368.
    column.SetAnchors({0, 1}, {1, 1});
    column.SetSizeDelta({-2 * ui.metrics().margin, Spacing::Units(72)});
    return column;
}

// A slot of a column holding one control of the given height.
SceneObject& Slot(SceneObject& column, const std::string& name, float height) {
    // The height is given twice: as the rectangle's own size, and as the preferred size that the
    // column's layout group reads when it arranges its children.
    RectTransform& slot = RectTransform::Create(column, name, {0, height});
    slot.gameObject().SetLayer(column.layer());
    UiBuilder::PreferSize(slot.gameObject(), height);
    return slot.gameObject();
}

// The brand plate: the configuration's primary colour behind the app's mark in its secondary one.
engine::Image& Logo(const UiBuilder& ui, SceneObject& parent) {
    RectTransform& plate = UiBuilder::Centered(parent, "Logo", {kLogoSize, kLogoSize});
    UiBuilder::Solid(plate, ui.palette().brandPrimary);
    // The inset leaves a rim of the plate's colour visible around the mark.
    RectTransform& mark = UiBuilder::Stretched(plate.gameObject(), "Mark", Vector2(Spacing::kSmall));
    engine::Image& image = UiBuilder::Solid(mark, ui.palette().brandSecondary);
    image.sprite = Shapes::LogoMark();
    image.preserveAspect = true;
    // The mark is only a picture, so it must not catch pointer events meant for what lies around
    // or beneath it.
    image.raycastTarget = false;
    return image;
}

// The user button of a header: its face shows the signed-out or ring picture, the badge the
// initials over the ring.
struct UserButtonParts {
    // Both members refer to components owned by their scene objects. The struct only carries them
    // back to the caller and must not outlive those objects.
    engine::Button& button;
    engine::Text& badge;
};
// Builds the button in its signed-out state: the signed-out picture on the face and the initials
// hidden. The caller stores both parts in its screen component, which can then change them.
UserButtonParts UserButton(const UiBuilder& ui, RectTransform& bar) {
    RectTransform& slot = ui.HeaderSlot(bar, "UserSlot", false);
    RectTransform& inset = UiBuilder::Stretched(slot.gameObject(), "Inset", Vector2(kBadgeInset));
    ButtonParts parts = ui.PictureButton(inset.gameObject(), "UserButton");
    parts.face.sprite = Shapes::SignedOutBadge();
    // A child of the button's own rectangle, so the initials move with the button and are drawn
    // over its face.
    engine::Text& badge =
        ui.Text(parts.rect.gameObject(), "Initials", "", TextRole::Heading, TextAnchor::MiddleCenter);
    badge.gameObject().SetActive(false);
    return {parts.button, badge};
}

// ---- Home ----

engine::Prefab ProjectTile(const UiBuilder& ui) {
    // The builder is captured by value on purpose. The function runs whenever a tile is made, long
    // after BuildWidgetSet has returned and its local builder is gone; a captured reference would
    // dangle.
    return {"ProjectTile", [ui](SceneObject& object) {
                TileParts parts = ui.TileOn(object);
                auto& tile = object.AddComponent<ProjectButtonController>();
                tile.projectThumbnail = &parts.thumbnail;
                tile.aspectRatioFitter = &parts.thumbnailFitter;
                tile.projectName = &parts.name;
            }};
}

// Builds the project list screen from top to bottom: header, search row, notice band, then the
// list with its empty-list text over the same area. The HomeScreen component sits on the holder
// and not on the panel, so hiding the panel leaves the component active.
HomeScreen& BuildHome(const UiBuilder& ui, PlatformUI& set, SceneObject& root) {
    RectTransform& holder = UiBuilder::Stretched(root, "HomeScreen");
    holder.gameObject().SetLayer(root.layer());
    auto& home = holder.gameObject().AddComponent<HomeScreen>();
    RectTransform& panel = ui.ScreenPanel(holder.gameObject(), "HomeScreenPanel");
    home.homeScreenPanel = &panel.gameObject();

    HeaderParts header = ui.Header(panel.gameObject(), "Projects", HeaderAction::None);
    ButtonParts menu =
        ui.IconButton(ui.HeaderSlot(header.bar, "MenuSlot", true).gameObject(), "MenuButton", Icon::Menu);
    // The reference to the component stays valid because the button hangs below the holder that
    // owns it, so the two are destroyed together.
    OnClick(menu.button, [&home] { home.OnHamburgerButtonClick(); });
    UserButtonParts user = UserButton(ui, header.bar);
    home.userButton = &user.button;
    home.username = &user.badge;
    OnClick(user.button, [&home] { home.OnUserButtonClick(); });
    // The same button is recorded in the screen and in the widget set; replace it in both places
    // if it is ever rebuilt.
    set.userButtonInHomeScreen = &user.button;

    RectTransform& searchRow = UiBuilder::TopBand(panel.gameObject(), "SearchRow", Spacing::kControlHeight,
                                                  Spacing::kHeaderHeight + Spacing::kMedium);
    RectTransform& searchArea =
        UiBuilder::Stretched(searchRow.gameObject(), "SearchArea", {ui.metrics().margin, 0});
    engine::InputField& search = ui.InputField(searchArea.gameObject(), "SearchInput", "Search projects");
    // The listener ignores the text it is handed and passes the field itself, so the filter works
    // from the field. It runs on every change of the text, not only on submit.
    search.onValueChanged.AddListener([&home, &search](const std::string&) { home.FilterProject(search); });
    home.searchInput = &search;

    // The band has its own height between the search row and the list, and the list starts below
    // it even while the notice is hidden. Showing a notice therefore neither covers a tile nor
    // shifts the list.
    RectTransform& noticeBand = UiBuilder::TopBand(panel.gameObject(), "Notice", kNoticeHeight, kListTop);
    engine::Text& notice = ui.Message(noticeBand.gameObject(), "NoticeText", true);
    notice.gameObject().SetActive(false);
    home.noticeText = &notice;

    RectTransform& listArea = Body(panel.gameObject(), "ProjectList", kListTop + kNoticeHeight);
    ScrollParts list = ui.ScrollList(listArea.gameObject(), "Scroll");
    ui.TileGrid(list.content);
    home.projectButtonRoot = &list.content;
    // Only the recipe for a tile is stored here; no tile is created until the prefab is
    // instantiated under the grid's content.
    home.projectButtonPrefab = ProjectTile(ui);

    // Covers exactly the list's area and comes after it among the siblings, so it appears over the
    // list when it is activated.
    RectTransform& empty = Body(panel.gameObject(), "EmptyList", kListTop + kNoticeHeight);
    ui.Text(empty.gameObject(), "EmptyText", "No projects to show yet", TextRole::Heading,
            TextAnchor::MiddleCenter);
    empty.gameObject().SetActive(false);
    home.emptyListPanel = &empty.gameObject();
    set.homeScreen = home;
    return home;
}

// ---- Settings, info and region (sliding panels) ----

// The column the sliding panels stand in: the right side on a tablet, the whole screen on a phone.
RectTransform& SideColumn(const UiBuilder& ui, SceneObject& root) {
    RectTransform& column = RectTransform::Create(root, "SidePanels");
    column.gameObject().SetLayer(root.layer());
    // Its pivot stays at its centre: a panel slides to the local position 0 of the column, which
    // is then the column's middle, not its edge.
    if (ui.style().IsTablet()) {
        column.SetAnchors({1, 0}, {1, 1});
        column.SetPivot({0.5f, 0.5f});
        column.SetSizeDelta({ui.metrics().sidePanelWidth, 0});
        // With the pivot in the middle, the position is that of the column's centre. A column 480
        // wide is placed 240 to the left of the right edge, which brings its own right edge flush
        // with the screen's.
        column.SetAnchoredPosition({-ui.metrics().sidePanelWidth / 2, 0});
    } else {
        column.Stretch();
    }
    return column;
}

// A panel of the side column, resting off the screen to the right and inactive.
RectTransform& RestingPanel(const UiBuilder& ui, SceneObject& column, const std::string& name) {
    RectTransform& panel = UiBuilder::Stretched(column, name);
    UiBuilder::Solid(panel, ui.palette().background);
    // The longer side is used so that the distance is enough in either orientation. A reference
    // resolution of 1080 by 1920, for example, rests the panel 2 * 1920 = 3840 to the right.
    const float offscreen =
        kOffscreenFactor * std::max(ui.metrics().referenceResolution.x, ui.metrics().referenceResolution.y);
    panel.SetAnchoredPosition({offscreen, 0});
    panel.gameObject().SetActive(false);
    return panel;
}

// One row of a menu: a slot carrying the given name with a full button in it, so "About" yields
// the slot "About" and the button "AboutButton". The label is aligned left afterwards, so that the
// rows read as a list.
void MenuEntry(const UiBuilder& ui, SceneObject& column, const std::string& name, const std::string& label,
               std::function<void()> action) {
    ButtonParts entry =
        ui.Button(Slot(column, name, Spacing::kControlHeight), name + "Button", label, ButtonRole::Secondary);
    entry.label.alignment = TextAnchor::MiddleLeft;
    OnClick(entry.button, std::move(action));
}

// Builds three panels in one side column. Each screen component sits on an object that stays
// active, while only its panel rests off the screen and inactive. `info` is an output: it is set
// to the status component on the about panel, which the scene object owns and BuildShell later
// hands to the UIController.
void BuildSettings(const UiBuilder& ui, PlatformUI& set, SceneObject& root, VelmoraInfo*& info) {
    RectTransform& column = SideColumn(ui, root);

    auto& settings = column.gameObject().AddComponent<SettingsScreen>();
    RectTransform& settingsPanel = RestingPanel(ui, column.gameObject(), "SettingsPanel");
    settings.settingsScreenPanel = &settingsPanel.gameObject();
    HeaderParts settingsHeader = ui.Header(settingsPanel.gameObject(), "Settings", HeaderAction::Close);
    OnClick(*settingsHeader.action, [&settings] { settings.OnSettingsClose(); });
    RectTransform& entries = PanelColumn(ui, settingsPanel.gameObject(), "Entries");
    MenuEntry(ui, entries.gameObject(), "About", "About this app",
              [&settings] { settings.OnInfoButtonClick(); });
    MenuEntry(ui, entries.gameObject(), "Region", "Server region",
              [&settings] { settings.OnRegionButtonClick(); });
    MenuEntry(ui, entries.gameObject(), "WebSignIn", "Sign in on the web", [] {
        // Looked up at the moment of the click, because BuildShell creates the controller only
        // after both widget sets. Without a controller the click does nothing.
        if (UIController* controller = UIController::Instance())
            controller->XRLogin();
    });
    set.settingsScreen = settings;

    // The holder fills the column exactly, so the local position 0 means the same place for this
    // panel as for the settings panel. Being a later sibling, it slides in over the settings.
    RectTransform& infoHolder = UiBuilder::Stretched(column.gameObject(), "InfoScreen");
    auto& about = infoHolder.gameObject().AddComponent<InfoScreen>();
    RectTransform& infoPanel = RestingPanel(ui, infoHolder.gameObject(), "InfoPanel");
    about.infoScreenPanel = &infoPanel.gameObject();
    HeaderParts infoHeader = ui.Header(infoPanel.gameObject(), "About", HeaderAction::Back);
    OnClick(*infoHeader.action, [&about] { about.OnInfoScreenClose(); });
    RectTransform& lines = PanelColumn(ui, infoPanel.gameObject(), "Lines");
    Logo(ui, Slot(lines.gameObject(), "LogoSlot", kLogoSize));
    about.Version = &ui.Text(Slot(lines.gameObject(), "VersionSlot", Spacing::Units(4)), "Version", "",
                             TextRole::Heading, TextAnchor::MiddleCenter);
    about.Date = &ui.Text(Slot(lines.gameObject(), "DateSlot", Spacing::Units(3)), "Date", "",
                          TextRole::Caption, TextAnchor::MiddleCenter);
    // The service and relay status of the app-information panel, on the same panel.
    info = &infoPanel.gameObject().AddComponent<VelmoraInfo>();
    // RestingPanel gave the panel this image through its solid background, so the lookup has to
    // come after the panel is built.
    info->m_MainBGArray.push_back(infoPanel.gameObject().GetComponent<engine::Image>());
    info->m_HeaderBGArray.push_back(infoHeader.bar.gameObject().GetComponent<engine::Image>());
    set.infoScreen = about;

    // The same arrangement as the about screen: a full-size holder with the component, above the
    // earlier panels, and the resting panel inside it.
    RectTransform& regionHolder = UiBuilder::Stretched(column.gameObject(), "RegionalServerScreen");
    auto& region = regionHolder.gameObject().AddComponent<RegionalServerScreen>();
    RectTransform& regionPanel = RestingPanel(ui, regionHolder.gameObject(), "RegionPanel");
    region.regionalserverScreenPanel = &regionPanel.gameObject();
    HeaderParts regionHeader = ui.Header(regionPanel.gameObject(), "Server region", HeaderAction::Back);
    OnClick(*regionHeader.action, [&region] { region.OnRegionalserverScreenClose(); });
    ui.Text(Body(regionPanel.gameObject(), "Text").gameObject(), "Caption",
            "This build connects to its one service region.", TextRole::Body, TextAnchor::MiddleCenter);
    set.regionalServerScreen = region;
}

// ---- Sign-in ----

LoginScreen& BuildLogin(const UiBuilder& ui, PlatformUI& set, SceneObject& root) {
    RectTransform& holder = UiBuilder::Stretched(root, "LoginScreen");
    holder.gameObject().SetLayer(root.layer());
    auto& login = holder.gameObject().AddComponent<LoginScreen>();
    RectTransform& main = ui.ScreenPanel(holder.gameObject(), "LoginMainPanel");
    main.gameObject().SetActive(false);
    login.loginMainPanel = &main.gameObject();
    HeaderParts header = ui.Header(main.gameObject(), "Sign in", HeaderAction::Close);
    OnClick(*header.action, [&login] { login.GoBack(); });

    RectTransform& form = FormColumn(ui, main.gameObject(), "LoginPanel");
    login.loginPanel = &form.gameObject();
    SceneObject& form_ = form.gameObject();
    Logo(ui, Slot(form_, "LogoSlot", kLogoSize));
    ui.Text(Slot(form_, "Intro", Spacing::Units(5)), "IntroText",
            "Sign in with your e-mail and your password or one-time code.", TextRole::Caption,
            TextAnchor::MiddleCenter);
    engine::InputField& email =
        ui.InputField(Slot(form_, "EmailSlot", Spacing::kControlHeight), "EmailInput", "E-mail");
    engine::InputField& secret =
        ui.InputField(Slot(form_, "PasswordSlot", Spacing::kControlHeight), "PasswordInput",
                      "Password or one-time code", engine::InputField::ContentType::Password);
    // The two fields point at each other, so Tab moves back and forth between them and does not
    // leave the form.
    email.navigateOnTab = &secret;
    secret.navigateOnTab = &email;
    // Submitting from either field takes the same path as pressing the continue button.
    for (engine::InputField* field : {&email, &secret})
        field->onSubmit.AddListener([&login](const std::string&) { login.OTPLoginMobile(); });
    login.emailInput = &email;
    login.oTPInput = &secret;
    login.loginMessage = &ui.Message(Slot(form_, "MessageSlot", Spacing::Units(3)), "LoginMessage", true);
    ButtonParts send = ui.Button(Slot(form_, "ContinueSlot", Spacing::kControlHeight), "ContinueButton",
                                 "Continue", ButtonRole::Primary);
    OnClick(send.button, [&login] { login.OTPLoginMobile(); });
    login.continueButton = &send.button;
    set.loginButton = &send.button;
    // Only the text is hidden. Its slot stays active and keeps its height, so the controls below
    // do not jump when the message appears.
    engine::Text& success =
        ui.Message(Slot(form_, "SuccessSlot", Spacing::Units(3)), "LoginSuccessMessage", false);
    success.gameObject().SetActive(false);
    login.loginsuccessfullMessage = &success;
    ButtonParts web = ui.Button(Slot(form_, "WebSlot", Spacing::kControlHeight), "WebSignInButton",
                                "Sign in on the web", ButtonRole::Quiet);
    // Captures nothing and fetches the controller on each click, for the same reason as the
    // settings entry: it does not exist yet while this button is built.
    OnClick(web.button, [] {
        if (UIController* controller = UIController::Instance())
            controller->XRLogin();
    });

    // The sign-out confirmation covers the whole sign-in panel.
    RectTransform& scrim = ui.Scrim(main.gameObject(), "LogoutPanel");
    scrim.gameObject().SetActive(false);
    login.LogoutPanel = &scrim.gameObject();
    // The scrim is a child of the main panel, next to the form, so the question can only be seen
    // while the main panel is active as well.
    RectTransform& card = ui.Card(scrim.gameObject(), "LogoutCard", {kDialogWidth, kDialogHeight});
    RectTransform& lines = UiBuilder::Stretched(card.gameObject(), "Lines", Vector2(Spacing::kMedium));
    ui.Column(lines, Spacing::kSmall);
    ui.Text(Slot(lines.gameObject(), "Title", Spacing::Units(4)), "TitleText", "Sign out?", TextRole::Title,
            TextAnchor::MiddleCenter);
    login.loginUserName = &ui.Text(Slot(lines.gameObject(), "UserName", Spacing::Units(4)), "UserNameText",
                                   "", TextRole::Body, TextAnchor::MiddleCenter);
    SceneObject& actions = Slot(lines.gameObject(), "Actions", Spacing::kControlHeight);
    // Lets the two buttons stretch to share the row's width between them.
    ui.Row(RectTransform::Of(actions), Spacing::kMedium).childForceExpandWidth = true;
    ButtonParts cancel = ui.Button(actions, "CancelButton", "Cancel", ButtonRole::Quiet);
    OnClick(cancel.button, [&login] { login.GoBackFromLogoutScreen(); });
    ButtonParts leave = ui.Button(actions, "LogoutButton", "Sign out", ButtonRole::Danger);
    OnClick(leave.button, [&login] { login.Logout(); });
    set.loginScreen = login;
    return login;
}

// ---- The deep-link confirmation ----

void BuildLinkDialog(const UiBuilder& ui, HomeScreen& home, SceneObject& root) {
    // The dialog has no component of its own. It stores its parts in the HomeScreen, whose methods
    // answer both buttons, so `home` has to be built first and must live as long as the dialog.
    RectTransform& scrim = ui.Scrim(root, "LinkConfirmPanel");
    scrim.gameObject().SetActive(false);
    home.linkConfirmPanel = &scrim.gameObject();
    RectTransform& card = ui.Card(scrim.gameObject(), "LinkCard", {kDialogWidth, kDialogHeight});
    RectTransform& lines = UiBuilder::Stretched(card.gameObject(), "Lines", Vector2(Spacing::kMedium));
    ui.Column(lines, Spacing::kSmall);
    ui.Text(Slot(lines.gameObject(), "Title", Spacing::Units(4)), "TitleText", "Sign-in link",
            TextRole::Title, TextAnchor::MiddleCenter);
    home.linkConfirmText = &ui.Text(Slot(lines.gameObject(), "Question", Spacing::Units(6)), "QuestionText",
                                    "", TextRole::Body, TextAnchor::MiddleCenter);
    SceneObject& actions = Slot(lines.gameObject(), "Actions", Spacing::kControlHeight);
    ui.Row(RectTransform::Of(actions), Spacing::kMedium).childForceExpandWidth = true;
    ButtonParts cancel = ui.Button(actions, "CancelButton", "Cancel", ButtonRole::Quiet);
    OnClick(cancel.button, [&home] { home.CancelDeepLink(); });
    ButtonParts confirm = ui.Button(actions, "ConfirmButton", "Sign in", ButtonRole::Primary);
    OnClick(confirm.button, [&home] { home.ConfirmDeepLink(); });
    home.linkCancelButton = &cancel.button;
    home.linkConfirmButton = &confirm.button;
}

// Puts `object` right above the HUD root, so the HUD never covers it while the loading and
// availability panels the project view adds after the HUD still cover it.
void StackAboveHud(SceneObject& object, const PlatformUI& set) {
    // Moves the object only if the HUD exists and shares its parent, because sibling indices of
    // different parents cannot be compared; otherwise the order stays as it was. With the HUD at 3
    // and the object last at 7, the object goes to 4 and the former 4 to 6 become 5 to 7.
    const SceneObject* hud = set.mainPanel.Get();
    if (hud && hud->parent() == object.parent())
        object.SetSiblingIndex(hud->GetSiblingIndex() + 1);
}

// ---- The map ----

// The dollhouse seen from above, one camera for both sets, off until a map button opens it.
SceneObject& BuildMapCamera(engine::Scene& scene) {
    // Created at the top level of the scene and not under a canvas, since both sets' map panels
    // point to the same object.
    SceneObject& object = scene.CreateObject("DollhouseMapCamera");
    object.transform().SetPosition({0, kMapCameraHeight, 0});
    object.transform().SetEulerAngles({kLookDownDegrees, 0, 0});
    object.AddComponent<engine::Camera>();
    object.SetActive(false);
    return object;
}

// The map's open and close buttons, under the top bar on the left, drawn beneath the section panel
// so that the panel covers them while it is open.
void BuildMap(const UiBuilder& ui, PlatformUI& set, SceneObject& mapCamera) {
    // Reads fields that BuildProjectView fills, so it must run after it. `view` is the parent of
    // the HUD, the level at which the map buttons are inserted.
    SceneObject* section = set.projectSectionPanel.Get();
    SceneObject* view = set.projectScreen && set.projectScreen->projectScreenHUD
                            ? set.projectScreen->projectScreenHUD->parent()
                            : nullptr;
    // Climbs from the section panel to the ancestor that is a direct child of `view`, since only
    // that one has a sibling index there. If the panel does not lie under `view`, the climb ends
    // at null.
    while (section && section->parent() != view)
        section = section->parent();
    // With either end missing there is no place to insert the buttons, and the set is left without
    // a map.
    if (!section || !view)
        return;
    RectTransform& slot =
        UiBuilder::Place(*view, "MapButtons", Spacing::kSmall, Spacing::kHeaderHeight + Spacing::kSmall,
                         Spacing::kIconButton, Spacing::kIconButton);
    // Taking the section's own index pushes the section up by one: if it was at 2, the buttons are
    // now at 2 and the section at 3, drawn over them.
    slot.gameObject().SetSiblingIndex(section->GetSiblingIndex());
    auto& map = slot.gameObject().AddComponent<MapPanel>();
    // Both buttons occupy the same slot. MapPanel receives their objects, and not just the
    // buttons, so that it can show one in place of the other.
    ButtonParts open = ui.IconButton(slot.gameObject(), "OpenMapButton", Icon::Map);
    ButtonParts close = ui.IconButton(slot.gameObject(), "CloseMapButton", Icon::Close);
    OnClick(open.button, [&map] { map.OnOpenMapButtonClick(); });
    OnClick(close.button, [&map] { map.OnCloseMapButtonClick(); });
    map.m_OpenMapButton = &open.button.gameObject();
    map.m_CloseMapButton = &close.button.gameObject();
    map.m_DollHouseCamera = &mapCamera;
}

// ---- One widget set ----

PlatformUI& BuildWidgetSet(engine::Scene& scene, FormFactor formFactor, SceneObject& mapCamera,
                           VelmoraInfo*& info) {
    // Local to this call, so anything that needs the builder later must hold a copy, as the tile
    // prefab does.
    const UiBuilder ui(Style::For(formFactor));
    engine::Canvas& canvas = ui.Canvas(scene, formFactor == FormFactor::Tablet ? "TabletUI" : "PhoneUI", 0);
    SceneObject& root = canvas.gameObject();
    auto& set = root.AddComponent<PlatformUI>();
    // Home and settings come before the project view and therefore lie beneath its panels without
    // being moved. The sign-in screen and the dialogs are created after it and have to be put back
    // below its loading panel.
    HomeScreen& home = BuildHome(ui, set, root);
    BuildSettings(ui, set, root, info);
    BuildProjectView(scene, set, ui, root);
    BuildMap(ui, set, mapCamera);
    LoginScreen& login = BuildLogin(ui, set, root);
    // Needs `mainPanel`, which BuildProjectView has set by now.
    StackAboveHud(login.gameObject(), set);
    RectTransform& dialogs = UiBuilder::Stretched(root, "Dialogs");
    dialogs.gameObject().SetLayer(root.layer());
    BuildLinkDialog(ui, home, dialogs.gameObject());
    // Inserted directly above the HUD as well, which pushes the sign-in screen one place further
    // up. The order from the bottom is then HUD, dialogs, sign-in screen, and after that the
    // project view's later panels.
    StackAboveHud(dialogs.gameObject(), set);
    BuildMenus(scene, set, ui, root);
    return set;
}

// Puts the controller on the canvas and the splash below it as a child, so that hiding the splash
// does not switch off the controller.
SideLoadProjectController& BuildSideLoad(engine::Scene& scene, const UiBuilder& ui) {
    engine::Canvas& canvas = ui.Canvas(scene, "Splash", kSplashSortingOrder);
    RectTransform& splash = ui.ScreenPanel(canvas.gameObject(), "SplashScreen");
    UiBuilder::Solid(splash, ui.palette().brandPrimary);
    Logo(ui, splash.gameObject());
    auto& controller = canvas.gameObject().AddComponent<SideLoadProjectController>();
    controller.splashScreen = &splash.gameObject();
    return controller;
}

}  // namespace

// Changes only what was asked for: without `tablet` the device keeps the model it reports, and an
// empty link is not delivered. The model is set first, so it is already in place when the link
// arrives.
void ApplyShellOptions(bool tablet, const std::string& link) {
    if (tablet)
        engine::Device::SetModel(kTabletModel);
    if (!link.empty())
        engine::DeepLink::Receive(link);
}

// Call once per scene. The steps depend on each other: the theme loader exists before the palette
// and styles are read, both sets exist before the manager wakes, and the manager is awake before
// its current set is asked for.
ShellParts BuildShell(engine::Scene& scene, VelmoraManager& state) {
    SceneObject& interface = scene.CreateObject("Interface");
    interface.CreateChild("ThemeLoader").AddComponent<ThemeLoader>();
    // A scene that already has an event system keeps it, so that input is not handled twice.
    if (!engine::EventSystem::Instance())
        interface.CreateChild("EventSystem").AddComponent<engine::EventSystem>();

    // Built inactive: the manager chooses its widget set when it first wakes, once both exist.
    SceneObject& managerObject = interface.CreateChild("UIManager");
    // Switched off before the component is added, so that adding it does not wake the manager
    // while its fields are still unset.
    managerObject.SetActive(false);
    auto& manager = managerObject.AddComponent<UIManager>();
    const Palette palette = Palette::Current();
    manager.velmoraLogo = Shapes::LogoMark();
    manager.userSprite = Shapes::SignedOutBadge();
    manager.outlineSprite = Shapes::Ring();
    manager.buttonOriginalColor = palette.sideButton;
    manager.buttonSelectedColor = palette.buttonFace;

    // Each pointer is filled by BuildSettings during its own set's build and is valid from then
    // on.
    VelmoraInfo* phoneInfo = nullptr;
    VelmoraInfo* tabletInfo = nullptr;
    SceneObject& mapCamera = BuildMapCamera(scene);
    PlatformUI& phone = BuildWidgetSet(scene, FormFactor::Phone, mapCamera, phoneInfo);
    PlatformUI& tablet = BuildWidgetSet(scene, FormFactor::Tablet, mapCamera, tabletInfo);
    manager.mobileUI = phone;
    manager.ipadUI = tablet;
    // Still before the manager wakes, so whatever is attached to it here is there from its first
    // moment.
    BuildSharedWidgets(scene, state, manager);
    // This wakes the manager and makes it choose its set, so the assignments above must not move
    // below this line.
    managerObject.SetActive(true);
    BuildDesignController(scene, phone, tablet, state);

    auto& controller = interface.CreateChild("UIController").AddComponent<UIController>();
    // Uses the set the manager has just chosen. The tablet's status component is taken only on an
    // exact match; in every other case it is the phone's.
    controller.m_VelmoraInfoMobile = manager.CurrentPlatformUI() == &tablet ? tabletInfo : phoneInfo;
    controller.MyAudioPrefab = state.voiceCommunication;

    // The splash and its controller are built only when a configuration exists and names a project
    // key; otherwise the app starts straight on the widget set. The phone style is used for it on
    // both kinds of device.
    const APIManager* api = APIManager::Instance();
    if (api && !api->GetAppConfig().projectKey.empty())
        BuildSideLoad(scene, UiBuilder(Style::For(FormFactor::Phone)));
    return {manager, phone, tablet};
}

}  // namespace velmora::app
