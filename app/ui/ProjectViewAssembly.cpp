/*
 * Builds the project view of one widget set in code: the HUD, the sliding section list and its
 * sub-screens, the side menu, and the loading, notice and placement panels. Helpers create widgets
 * under a given parent and return references in small structs; later steps bind listeners and copy
 * those references into ProjectScreen, ProjectSectionScreen and PlatformUI, so one widget is often
 * reachable from several owners. The screen components sit on an object apart from the panels they
 * switch. BuildDesignController needs both sets built, because it stores them and connects the
 * chosen one's joysticks to the camera.
 */
#include "app/ui/ProjectViewAssembly.h"

#include "app/ui/viewers/AnnotationView.h"
#include "app/ui/viewers/ContactView.h"
#include "app/ui/viewers/GlyphSprite.h"
#include "app/ui/viewers/GalleryView.h"
#include "app/ui/viewers/PanoImageView.h"
#include "app/ui/viewers/VideoView.h"

#include "core/state/VelmoraManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "stage/camera/CameraJoystickController.h"
#include "stage/camera/CameraManager.h"
#include "stage/camera/JoystickButtonController.h"
#include "stage/camera/MobileInputController.h"
#include "ui/PlatformUI.h"
#include "ui/loading/LoadingImage.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/loading/NoInternetScreen.h"
#include "ui/loading/NotCachedScreen.h"
#include "ui/project/ButtonIcon.h"
#include "ui/project/DesignController.h"
#include "ui/project/ProjectScreen.h"
#include "ui/project/ProjectSectionButtonController.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/project/SpaceButtonController.h"
#include "ui/project/SideMenu.h"
#include "ui/style/FitContentHeight.h"
#include "ui/style/Shapes.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "viewers/gallery/GalleryManager.h"
#include "viewers/gallery/GalleryZoom.h"
#include "viewers/panoimages/PanoImageController.h"

namespace velmora::app {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

// ---- Sizes, all on the spacing grid ----
constexpr float kTopBar = Spacing::kHeaderHeight;
// One icon button plus the small padding on both sides of it. The look joystick is moved left by
// the same width, so a change here shifts it as well.
constexpr float kRightColumn = Spacing::kIconButton + 2 * Spacing::kSmall;
constexpr float kFloorBar = Spacing::Units(10);
constexpr Vector2 kFloorButton{Spacing::Units(10), Spacing::Units(8)};
constexpr float kSectionRow = Spacing::Units(7);
constexpr Vector2 kDialog{Spacing::Units(52), Spacing::Units(32)};
constexpr Vector2 kLoadingColumn{Spacing::Units(48), Spacing::Units(40)};
constexpr float kLogo = Spacing::Units(16);
constexpr float kSpinner = Spacing::Units(6);
// At this speed one full turn takes 360 / 270, or about 1.33 seconds.
constexpr float kSpinnerSpeed = 270.0f;  // degrees per second
constexpr Vector2 kOptionPanel{Spacing::Units(30), Spacing::Units(20)};
constexpr Vector2 kUserList{Spacing::Units(40), Spacing::Units(44)};
constexpr Vector2 kJoystick{Spacing::Units(18), Spacing::Units(18)};
constexpr float kJoystickKnob = Spacing::Units(7);
constexpr Vector2 kPlacementClose{Spacing::Units(24), Spacing::kControlHeight};
void Hide(SceneObject& object) {
    object.SetActive(false);
}

// A template's copy takes its parent's layer, as every widget the builder makes does, so that the
// shell's over-UI test sees presses on it.
RectTransform& TemplateRoot(SceneObject& root) {
    // Has to happen before any child is built, since the builder's widgets copy the layer of their
    // parent. A copy made without a parent keeps the layer it already has.
    if (const SceneObject* parent = root.parent())
        root.SetLayer(parent->layer());
    return RectTransform::Of(root);
}

// A rectangle whose centre is the centre of its slot: the section panel and the side menu slide
// by their local position, which is zero where they show.
RectTransform& SlidingPanel(SceneObject& slot, const std::string& name, float hiddenX) {
    RectTransform& panel = UiBuilder::Stretched(slot, name);
    // hiddenX is the distance from the slot's centre at which the panel waits out of view; moving
    // it to zero makes the panel cover the slot.
    panel.SetAnchoredPosition({hiddenX, 0});
    return panel;
}

// The area below the top bar: all of it on the phone, a column at the left on the tablet.
RectTransform& LeftSlot(SceneObject& parent, const std::string& name, const UiBuilder& ui) {
    RectTransform& slot = UiBuilder::Stretched(parent, name);
    slot.SetOffsetMax({0, -kTopBar});
    if (ui.style().IsTablet()) {
        // On the tablet the slot is pinned to the left edge and still leaves the top bar free. In
        // a parent 800 high with a bar of 56, the height is 744 and the centre lies 28 below the
        // middle, so it covers 0 to 744 from the bottom.
        slot.SetAnchors({0, 0}, {0, 1});
        slot.SetPivot({0.5f, 0.5f});
        slot.SetSizeDelta({ui.metrics().sidePanelWidth, -kTopBar});
        slot.SetAnchoredPosition({ui.metrics().sidePanelWidth / 2, -kTopBar / 2});
    }
    return slot;
}

// The content area of a sub-screen: below the top bar, over the whole width.
RectTransform& ContentArea(SceneObject& parent, const std::string& name, const UiBuilder& ui) {
    RectTransform& area = ui.ScreenPanel(parent, name);
    area.SetOffsetMax({0, -kTopBar});
    return area;
}

// A vertical list that grows with its rows.
RectTransform& ListContent(SceneObject& parent, const std::string& name, const UiBuilder& ui) {
    ScrollParts list = ui.ScrollList(parent, name);
    ui.Column(list.content, Spacing::kSmall).padding = {Spacing::kMedium, Spacing::kMedium, Spacing::kMedium,
                                                        Spacing::kMedium};
    // Rows are added at run time, so the content's height cannot be fixed here; this component
    // adapts it, which gives the list its scroll range.
    list.content.gameObject().AddComponent<FitContentHeight>();
    return list.content;
}

// A grid of tiles that grows with them: one column on the phone, several on the tablet.
RectTransform& GridContent(SceneObject& parent, const std::string& name, const UiBuilder& ui) {
    ScrollParts list = ui.ScrollList(parent, name);
    ui.TileGrid(list.content);
    list.content.gameObject().AddComponent<FitContentHeight>();
    return list.content;
}

engine::Button& IconButtonIn(SceneObject& parent, const std::string& name, Icon icon, const UiBuilder& ui,
                             ButtonRole role = ButtonRole::Icon) {
    return ui.IconButton(parent, name, icon, role).button;
}

// A square button whose icon is a sprite on its "Icon" child, for the buttons whose icon the view
// swaps (the AR and free-camera buttons, the collection button).
engine::Button& SpriteIconButton(SceneObject& parent, const std::string& name, Icon icon, const UiBuilder& ui,
                                 ButtonRole role) {
    // The label is left empty because the picture alone identifies the button. Unlike
    // IconButtonIn, the icon is an Image with a sprite, so a view can replace it without
    // rebuilding the button.
    ButtonParts parts = ui.Button(parent, name, "", role);
    UiBuilder::PreferSize(parts.rect.gameObject(), Spacing::kIconButton, Spacing::kIconButton);
    RectTransform& slot = UiBuilder::Stretched(parts.rect.gameObject(), kButtonIconChild, Vector2(Spacing::kSmall));
    engine::Image& image = UiBuilder::Solid(slot, ui.palette().text);
    image.sprite = GlyphSprite(icon);
    image.preserveAspect = true;
    // Presses pass through the picture to the button underneath.
    image.raycastTarget = false;
    return parts.button;
}

// ---- Templates ----

engine::Prefab SectionButtonTemplate(const UiBuilder& ui) {
    // The lambda outlives this call and runs for each copy of the template, so it holds the
    // builder by value. The pointers set inside it refer to widgets of that same copy.
    return {"ProjectSectionButton", [ui](SceneObject& root) {
                RectTransform& rect = TemplateRoot(root);
                rect.SetSizeDelta({0, kSectionRow});
                engine::Image& face = UiBuilder::Solid(rect, ui.palette().sideButton);
                UiBuilder::PreferSize(root, kSectionRow);
                RectTransform& iconSlot = UiBuilder::Place(root, "Icon", Spacing::kMedium,
                                                           (kSectionRow - Spacing::kIconButton) / 2,
                                                           Spacing::kIconButton, Spacing::kIconButton);
                engine::Image& icon = UiBuilder::Solid(iconSlot, ui.palette().text);
                icon.preserveAspect = true;
                icon.raycastTarget = false;
                engine::Text& label = ui.Text(root, "Name", "", TextRole::Heading);
                // The label starts after the icon: one medium margin before the icon, the icon's
                // width, then another medium margin.
                RectTransform::Of(label.gameObject())
                    .SetOffsetMin({Spacing::kIconButton + 2 * Spacing::kMedium, 0});
                // The controller sits on the root of the row, so whoever makes a copy finds it
                // there without searching the children.
                auto& button = root.AddComponent<ProjectSectionButtonController>();
                button.projectSectionHeader = &label;
                button.imageContainer = &icon;
                // The controller receives a sprite for every kind of section, since the template
                // does not yet know which kind a copy will stand for.
                button.gallerySprite = GlyphSprite(Icon::Gallery);
                button.panoSprite = GlyphSprite(Icon::Panorama);
                button.videoSprite = GlyphSprite(Icon::Video);
                button.video360Sprite = GlyphSprite(Icon::Play);
                button.contactSprite = GlyphSprite(Icon::Contacts);
                button.sceneSprite = GlyphSprite(Icon::Space);
                face.raycastTarget = true;
            }};
}

engine::Prefab SpaceTileTemplate(const UiBuilder& ui) {
    return {"SpaceTile", [ui](SceneObject& root) {
                // Called for the layer alone; the returned rectangle is not needed because the
                // tile fills the root.
                TemplateRoot(root);
                TileParts tile = ui.Tile(root, "Tile");
                tile.rect.Stretch();
                // Here the controller is on the "Tile" child, not on the root as in the section
                // button, so a lookup on a fresh copy has to include its children.
                auto& space = tile.rect.gameObject().AddComponent<SpaceButtonController>();
                space.spaceName = &tile.name;
                space.spaceImage = &tile.thumbnail;
            }};
}

// A floor button: its first child is the level's label, its second the floor's picture.
engine::Prefab FloorButtonTemplate(const UiBuilder& ui) {
    return {"FloorButton", [ui](SceneObject& root) {
                RectTransform& rect = TemplateRoot(root);
                rect.SetSizeDelta(kFloorButton);
                engine::Image& face = UiBuilder::Solid(rect, ui.palette().surface);
                auto& button = root.AddComponent<engine::Button>();
                button.targetGraphic = &face;
                // PreferSize takes the height first and the width second, hence y before x.
                UiBuilder::PreferSize(root, kFloorButton.y, kFloorButton.x);
                // Has to be created before the picture: floor buttons are read by child index, and
                // swapping these two steps would swap label and picture.
                ui.Text(root, "Label", "", TextRole::Caption, TextAnchor::LowerCenter);
                RectTransform& picture = UiBuilder::Stretched(root, "Picture", Vector2(Spacing::kTight));
                engine::Image& image = UiBuilder::Solid(picture, ui.palette().text);
                image.preserveAspect = true;
                image.raycastTarget = false;
            }};
}

// ---- The HUD ----

struct TopBarParts {
    // References to widgets owned by the scene, not copies; they are valid while the HUD exists.
    // The struct is filled by position, and five of its fields are buttons, so a wrong order would
    // compile unnoticed.
    engine::Button& hamburger;
    engine::Button& close;
    engine::Text& header;
    engine::Button& collection;
    engine::Button& annotationClose;
    engine::Button& user;
    engine::Text& badge;
};

TopBarParts BuildTopBar(SceneObject& hud, const UiBuilder& ui) {
    RectTransform& bar = UiBuilder::TopBand(hud, "TopBar", kTopBar);
    UiBuilder::Solid(bar, ui.palette().header);
    // The hamburger and the close button share this one slot and lie on top of each other, so just
    // one of them should be active at a time. The close button starts hidden.
    SceneObject& left = UiBuilder::Place(bar.gameObject(), "LeftSlot", 0, 0, kTopBar, kTopBar).gameObject();
    engine::Button& hamburger = IconButtonIn(left, "HamburgerButton", Icon::Menu, ui);
    engine::Button& close = IconButtonIn(left, "CloseSectionButton", Icon::Close, ui);
    engine::Text& header = ui.Text(bar.gameObject(), "Header", "", TextRole::Title, TextAnchor::MiddleCenter);
    header.font = engine::Font::DefaultBold();
    // The bar has a fixed height, so a long project name must stay on one line.
    header.wrap = false;
    // Keeps the title clear of the buttons: one bar height at the left for the shared slot, three
    // at the right for the close, collection and user buttons.
    RectTransform::Of(header.gameObject()).Stretch({kTopBar, 0}, {-3 * kTopBar, 0});
    RectTransform& right = UiBuilder::Stretched(bar.gameObject(), "RightSlots");
    right.SetAnchors({1, 0}, {1, 1});
    right.SetPivot({1, 0.5f});
    right.SetSizeDelta({3 * kTopBar, 0});
    ui.Row(right, 0).childAlignment = TextAnchor::MiddleRight;
    // Creation order is the order in the row, from left to right: annotation close, collection,
    // user. The user button thus takes the outer right place.
    engine::Button& annotationClose = IconButtonIn(right.gameObject(), "AnnotationCloseButton", Icon::Close, ui);
    engine::Button& collection =
        SpriteIconButton(right.gameObject(), "CollectionButton", Icon::Collection, ui, ButtonRole::Icon);
    ButtonParts user = ui.PictureButton(right.gameObject(), "UserButton");
    engine::Text& badge = ui.Text(user.rect.gameObject(), "Initials", "", TextRole::Heading, TextAnchor::MiddleCenter);
    Hide(close.gameObject());
    Hide(annotationClose.gameObject());
    Hide(collection.gameObject());
    Hide(badge.gameObject());
    // The order follows the struct's fields, where collection comes before annotationClose, the
    // reverse of the order in which they were created.
    return {hamburger, close, header, collection, annotationClose, user.button, badge};
}

struct RightColumnParts {
    RectTransform& column;
    engine::Button& orbit;
    engine::Button& freeLook;
    engine::Button& ar;
    engine::Button& startTraining;
    engine::Button& startPrivateSession;
};

RightColumnParts BuildRightColumn(SceneObject& hud, const UiBuilder& ui) {
    RectTransform& column = UiBuilder::Stretched(hud, "PanelRight");
    column.SetAnchors({1, 0}, {1, 1});
    column.SetPivot({1, 0.5f});
    // Leaves out the top bar and the floor bar. In a HUD 800 high with bars of 56 and 80, the
    // height is 664 and the centre lies 12 above the middle, so the column covers 80 to 744 from
    // the bottom.
    column.SetSizeDelta({kRightColumn, -(kTopBar + kFloorBar)});
    column.SetAnchoredPosition({0, -(kTopBar - kFloorBar) / 2});
    ui.Column(column, Spacing::kSmall).childAlignment = TextAnchor::LowerCenter;
    // Fetches the layout group that ui.Column added just above; without that call the lookup would
    // have nothing to return.
    column.gameObject().GetComponent<engine::VerticalLayoutGroup>()->padding = {
        Spacing::kSmall, Spacing::kSmall, Spacing::kSmall, Spacing::kSmall};
    SceneObject& parent = column.gameObject();
    // Braced initialisers run from left to right, so the buttons are created in this order and
    // stand in it from top to bottom.
    RightColumnParts parts{column,
                           IconButtonIn(parent, "OrbitButton", Icon::Orbit, ui, ButtonRole::Secondary),
                           SpriteIconButton(parent, "FreeLookButton", Icon::FreeLook, ui, ButtonRole::Secondary),
                           SpriteIconButton(parent, "ARButton", Icon::AR, ui, ButtonRole::Secondary),
                           IconButtonIn(parent, "StartTrainingButton", Icon::Training, ui, ButtonRole::Secondary),
                           IconButtonIn(parent, "StartPrivateSessionButton", Icon::Groups, ui,
                                        ButtonRole::Secondary)};
    // The buttons start hidden while the column itself stays active, so each one can be shown on
    // its own.
    for (engine::Button* button : {&parts.orbit, &parts.freeLook, &parts.ar, &parts.startTraining,
                                   &parts.startPrivateSession})
        Hide(button->gameObject());
    return parts;
}

// The on-screen joysticks of free look: walk at the left, look at the right.
SceneObject& BuildJoysticks(SceneObject& hud, const UiBuilder& ui) {
    RectTransform& root = UiBuilder::Stretched(hud, "Joysticks");
    root.SetOffsetMin({0, kFloorBar});
    // The walk pad must be created first: BuildDesignController takes the first controller it
    // finds as the left stick and the second as the right one.
    for (const bool left : {true, false}) {
        RectTransform& pad = UiBuilder::Stretched(root.gameObject(), left ? "WalkJoystick" : "LookJoystick");
        pad.SetAnchors({left ? 0.0f : 1.0f, 0}, {left ? 0.0f : 1.0f, 0});
        pad.SetPivot({left ? 0.0f : 1.0f, 0});
        pad.SetSizeDelta(kJoystick);
        // The look pad is moved in by the width of the button column as well, so that it does not
        // lie under those buttons. Both pads share the same distance from the floor bar.
        pad.SetAnchoredPosition({left ? Spacing::kLarge : -(kRightColumn + Spacing::kLarge), Spacing::kLarge});
        UiBuilder::Solid(pad, ui.palette().scrim);
        RectTransform& knob = UiBuilder::Centered(pad.gameObject(), "Knob", Vector2(kJoystickKnob));
        UiBuilder::Solid(knob, ui.palette().outline).raycastTarget = false;
        auto& stick = pad.gameObject().AddComponent<MobileInputController>();
        stick.Background = &pad;
        stick.Knob = &knob;
    }
    Hide(root.gameObject());
    return root.gameObject();
}

struct FloorRowParts {
    SceneObject& panel;
    RectTransform& buttons;
};

FloorRowParts BuildFloorRow(SceneObject& hud, const UiBuilder& ui) {
    RectTransform& panel = UiBuilder::BottomBand(hud, "FloorPanel", kFloorBar);
    // The strip lets presses through, so the model can still be reached between the floor buttons.
    UiBuilder::Solid(panel, ui.palette().scrim).raycastTarget = false;
    RectTransform& row = UiBuilder::Stretched(panel.gameObject(), "FloorButtons", Vector2(Spacing::kSmall));
    ui.Row(row).childAlignment = TextAnchor::MiddleCenter;
    Hide(panel.gameObject());
    // The panel is what gets shown or hidden; the row inside it is the parent for copies of the
    // floor button template.
    return {panel.gameObject(), row};
}

// The user corner: the option panels below the user button, the user list, the sign-out dialog.
void BuildUserCorner(SceneObject& hud, ProjectScreen& screen, PlatformUI& set, const UiBuilder& ui) {
    auto dropdown = [&](const std::string& name, float height) -> RectTransform& {
        RectTransform& panel = UiBuilder::Place(hud, name, 0, kTopBar, kOptionPanel.x, height);
        // Place works from the top left corner, so anchor, pivot and position are replaced here to
        // hang the panel below the bar at the right edge. The size given to Place is kept.
        panel.SetAnchors({1, 1}, {1, 1});
        panel.SetPivot({1, 1});
        panel.SetAnchoredPosition({-Spacing::kSmall, -kTopBar});
        UiBuilder::Solid(panel, ui.palette().surface);
        ui.Column(panel, Spacing::kSmall).padding = {Spacing::kSmall, Spacing::kSmall, Spacing::kSmall,
                                                     Spacing::kSmall};
        return panel;
    };
    // Just high enough for one button and the padding above and below it.
    RectTransform& logoutOnly = dropdown("LogoutOnlyPanel", Spacing::kControlHeight + 2 * Spacing::kSmall);
    // This button does not sign out by itself: it reports to the screen's panel handler, and
    // Logout is bound to the confirm button of the dialog further down.
    ui.Button(logoutOnly.gameObject(), "SignOutButton", "Sign out", ButtonRole::Danger)
        .button.onClick.AddListener({&screen, &ProjectScreen::OnLogoutTopRightPanelClick});
    RectTransform& userCount = dropdown("UserCountPanel", kOptionPanel.y);
    engine::Text& count = ui.Text(userCount.gameObject(), "UsersInsideProjectCount", "0", TextRole::Body);
    UiBuilder::PreferSize(count.gameObject(), Spacing::kControlHeight);
    ui.Button(userCount.gameObject(), "UserListButton", "Users", ButtonRole::Secondary)
        .button.onClick.AddListener({&screen, &ProjectScreen::OnUserListTopRightPanelClick});
    ui.Button(userCount.gameObject(), "SignOutButton", "Sign out", ButtonRole::Danger)
        .button.onClick.AddListener({&screen, &ProjectScreen::OnLogoutTopRightPanelClick});

    auto userList = [&](const std::string& name) -> SceneObject& {
        // Called once for portrait and once for landscape; both lists get the same size and the
        // same listeners, and differ in name alone.
        RectTransform& card = ui.Card(hud, name, kUserList);
        HeaderParts header = ui.Header(card.gameObject(), "Users", HeaderAction::Close);
        header.action->onClick.AddListener({&screen, &ProjectScreen::CloseUserList});
        RectTransform& pages = UiBuilder::BottomBand(card.gameObject(), "Pages", Spacing::kControlHeight,
                                                     Spacing::kSmall);
        ui.Row(pages).childAlignment = TextAnchor::MiddleCenter;
        IconButtonIn(pages.gameObject(), "BackUserButton", Icon::ChevronLeft, ui)
            .onClick.AddListener({&screen, &ProjectScreen::OnBackUserClick});
        IconButtonIn(pages.gameObject(), "NextUserButton", Icon::ChevronRight, ui)
            .onClick.AddListener({&screen, &ProjectScreen::OnNextUserClick});
        // The card's outline is the parent of its face, so the parent is what has to be hidden and
        // returned; hiding the face would leave the outline on screen.
        SceneObject& outline = *card.gameObject().parent();
        Hide(outline);
        return outline;
    };
    SceneObject& portrait = userList("UserListPortraitPanel");
    SceneObject& landscape = userList("UserListLandscapePanel");

    RectTransform& scrim = ui.Scrim(hud, "BackgroundPanel");
    RectTransform& dialog = ui.Card(hud, "LogoutPanel", kDialog);
    ui.Header(dialog.gameObject(), "Sign out", HeaderAction::None);
    ui.Text(dialog.gameObject(), "Question", "Sign out of Velmora?", TextRole::Body, TextAnchor::MiddleCenter);
    RectTransform& actions =
        UiBuilder::BottomBand(dialog.gameObject(), "Actions", Spacing::kControlHeight, Spacing::kMedium);
    ui.Row(actions, Spacing::kMedium).padding = {Spacing::kMedium, Spacing::kMedium, 0, 0};
    // Makes Cancel and Sign out share the full width of the dialog.
    actions.gameObject().GetComponent<engine::HorizontalLayoutGroup>()->childForceExpandWidth = true;
    ui.Button(actions.gameObject(), "CancelButton", "Cancel", ButtonRole::Quiet)
        .button.onClick.AddListener({&screen, &ProjectScreen::GoBackFromLogoutScreen});
    // Logout is named through UserDetails but is called on the same ProjectScreen object as the
    // other handlers.
    ui.Button(actions.gameObject(), "ConfirmButton", "Sign out", ButtonRole::Danger)
        .button.onClick.AddListener({&screen, &UserDetails::Logout});

    screen.LogoutOnlyPanel = logoutOnly.gameObject();
    screen.UserCountPanel = userCount.gameObject();
    screen.UserListPortraitPanel = portrait;
    screen.UserListLandscapePanel = landscape;
    // Portrait is the starting choice, so this field refers to a real panel before any change of
    // orientation.
    screen.CurrentUserListPanel = portrait;
    screen.BackgroundPanel = scrim.gameObject();
    screen.LogoutPanel = dialog.gameObject().parent();
    set.UsersInsideProjectCount = &count;
    Hide(logoutOnly.gameObject());
    Hide(userCount.gameObject());
    Hide(scrim.gameObject());
    Hide(*dialog.gameObject().parent());
}

// ---- The side menu (360-image sets and 360 videos) ----

// Shown by the content openers over the left slot, hidden by its close.
void BuildSideMenu(SceneObject& hud, PlatformUI& set, const UiBuilder& ui) {
    RectTransform& slot = LeftSlot(hud, "SideMenu", ui);
    // The title is empty because the menu serves several kinds of content; set.projectSectionTitle
    // gives other code access to fill it in.
    HeaderParts header = ui.Header(slot.gameObject(), "", HeaderAction::Close);
    RectTransform& body = UiBuilder::Stretched(slot.gameObject(), "Body");
    body.SetOffsetMax({0, -Spacing::kHeaderHeight});

    // The 360 view's full-screen panel stands beside the HUD, which hides while an image shows.
    BuildPanoImageView(body.gameObject(), *hud.parent(), set, ui);

    RectTransform& videos = ui.ScreenPanel(body.gameObject(), "VideoAndContactPanel");
    Video360ListParts video360List = BuildVideo360List(videos.gameObject(), ui);
    RectTransform& video360 = video360List.panel;
    RectTransform& video360Root = video360List.root;
    Hide(videos.gameObject());
    set.videoAndContactPanel = videos.gameObject();
    set.video360Root = &video360Root;

    // Placed on the HUD rather than on the slot, because the slot is switched off at the end of
    // this function and the component should not go with it.
    auto& menu = hud.AddComponent<SideMenu>();
    menu.closeButton = header.action;
    menu.video360Prefab = video360List.tileTemplate;
    // The same list root is also stored in the set, so tiles added through either reference land
    // in one list.
    menu.video360Root = &video360Root;
    menu.Video360Panel = video360.gameObject();

    set.projectSectionTitle = &header.title;
    set.sideMenuPanelLeft = slot.gameObject();
    Hide(slot.gameObject());
}

// ---- The section panel and its sub-screens ----

struct SectionPanelParts {
    RectTransform& panel;
    RectTransform& buttons;
    RectTransform& settings;
};

SectionPanelParts BuildSectionPanel(SceneObject& parent, const UiBuilder& ui) {
    RectTransform& slot = LeftSlot(parent, "SectionSlot", ui);
    // Equals the width of the slot, so an offset of minus this value puts the panel exactly past
    // the left edge. With a reference width of 400 on the phone, it waits between -400 and 0.
    const float width = ui.style().IsTablet() ? ui.metrics().sidePanelWidth : ui.metrics().referenceResolution.x;
    RectTransform& panel = SlidingPanel(slot.gameObject(), "ProjectSectionPanel", -width);
    UiBuilder::Solid(panel, ui.palette().background);
    RectTransform& buttons = ListContent(panel.gameObject(), "Sections", ui);
    // Lies over the section list in the same sliding panel and starts hidden, so the panel first
    // shows the sections.
    RectTransform& settings = UiBuilder::Stretched(panel.gameObject(), "SettingsContent");
    Hide(settings.gameObject());
    return {panel, buttons, settings};
}

engine::Button& SettingsButton(RectTransform& settings, const std::string& name, const std::string& label,
                               const UiBuilder& ui) {
    ButtonParts parts = ui.Button(settings.gameObject(), name, label, ButtonRole::Secondary);
    UiBuilder::PreferSize(parts.rect.gameObject(), kSectionRow);
    return parts.button;
}

void BuildSettingsButtons(ProjectSectionScreen& panel, RectTransform& settings, PlatformUI& set,
                          const UiBuilder& ui) {
    SettingsButton(settings, "HomeButton", "Home", ui)
        .onClick.AddListener({&panel, &ProjectSectionScreen::OnVelmoraHomeClick});
    engine::Button& resetAnchor = SettingsButton(settings, "ResetAnchorButton", "Reset anchor", ui);
    resetAnchor.onClick.AddListener({&panel, &ProjectSectionScreen::OnResetAnchorClick});
    engine::Button& resetModel = SettingsButton(settings, "ResetModelButton", "Reset model", ui);
    resetModel.onClick.AddListener({&panel, &ProjectSectionScreen::OnResetModelClick});
    engine::Button& joystick = SettingsButton(settings, "JoystickButton", "Joystick", ui);
    auto& toggle = joystick.gameObject().AddComponent<JoystickButtonController>();
    // Found by name, so this depends on ui.Button calling its text child "Label"; if that name
    // changes, this lookup has to follow.
    toggle.joystickOn = joystick.gameObject().Find("Label");
    // The mute button: its first child is the icon, its second the label.
    ButtonParts mute = ui.Button(settings.gameObject(), "MuteButton", "", ButtonRole::Secondary);
    UiBuilder::PreferSize(mute.rect.gameObject(), kSectionRow);
    RectTransform& muteIcon = UiBuilder::Place(mute.rect.gameObject(), "Icon", Spacing::kMedium,
                                               (kSectionRow - Spacing::kIconButton) / 2, Spacing::kIconButton,
                                               Spacing::kIconButton);
    // The icon is created after the button's own label, so it has to be moved to the front. Child
    // 0 is then the icon and child 1 the label, which the sprite assignment below relies on.
    muteIcon.gameObject().SetSiblingIndex(0);
    UiBuilder::Solid(muteIcon, ui.palette().text).raycastTarget = false;
    mute.label.text = "Mute";
    mute.button.onClick.AddListener({&panel, &ProjectSectionScreen::OnMuteButtonClick});
    SettingsButton(settings, "TipsButton", "Tips", ui).onClick.AddListener({&panel, &ProjectSectionScreen::OnTipsClick});
    engine::Button& privateSession = SettingsButton(settings, "PrivateSessionButton", "Private session", ui);

    panel.resetAnchorButton = &resetAnchor;
    panel.resetModelButton = &resetModel;
    panel.joyStickButton = &joystick;
    panel.privateSessionButton = &privateSession;
    panel.muteUnmuteButton = &mute.button;
    panel.muteOnSprite = GlyphSprite(Icon::MicOff);
    panel.muteOffSprite = GlyphSprite(Icon::Mic);
    // The button starts with the plain microphone, the picture for "not muted".
    mute.rect.gameObject().GetChild(0)->GetComponent<engine::Image>()->sprite = panel.muteOffSprite;
    // The set keeps the same three buttons as the section screen, so a change made through one
    // reference is visible through the other.
    set.resetAnchorButton = &resetAnchor;
    set.resetModelButton = &resetModel;
    set.micButton = &mute.button;
    // Reset anchor and joystick start hidden, while the other settings buttons stay active inside
    // their hidden parent.
    Hide(resetAnchor.gameObject());
    Hide(joystick.gameObject());
}

void BuildSubScreens(SceneObject& parent, ProjectSectionScreen& panel, PlatformUI& set, const UiBuilder& ui) {
    RectTransform& gallery = ContentArea(parent, "GalleryPanel", ui);
    const GalleryViewParts galleryView = BuildGalleryView(gallery.gameObject(), ui);
    GalleryManager& galleryManager = galleryView.manager;
    RectTransform& fullScreen = galleryView.fullScreen;
    RectTransform& zoom = galleryView.zoom;

    RectTransform& videos = BuildVideoScreen(parent, panel, set, ui);
    RectTransform& spaces = ContentArea(parent, "SpacePanel", ui);
    RectTransform& spaceRoot = GridContent(spaces.gameObject(), "Spaces", ui);
    RectTransform& contacts = BuildContactScreen(parent, panel, set, ui);

    panel.galleryPanel = gallery.gameObject();
    // Despite the field's name this is the live viewer built above, not a template to copy.
    panel.galleryManagerPrefab = &galleryManager;
    panel.spacePanel = spaces.gameObject();
    panel.spaceButtonRoot = &spaceRoot;
    panel.spaceButtonPrefab = SpaceTileTemplate(ui);
    // One gallery viewer per set: the section panel's, the set's controller and manager.
    set.galleryManager = &galleryManager;
    set.galleryController = &galleryManager;
    set.galleryFullScreenPanel = fullScreen.gameObject();
    set.galleryZoom = zoom.gameObject();
    set.spacePanel = spaces.gameObject();
    set.spaceButtonRoot = &spaceRoot;
    // Both owners receive the same template, so a space tile looks and behaves alike whichever of
    // them creates it.
    set.spaceControllerPrefab = panel.spaceButtonPrefab;
    // The sub-screens cover the same area, so they start hidden and are to be shown one at a time.
    for (RectTransform* screen : {&gallery, &videos, &spaces, &contacts})
        Hide(screen->gameObject());
}

// ---- Loading and availability panels ----

void BuildLoadingPanel(SceneObject& canvas, SceneObject& screens, PlatformUI& set, const UiBuilder& ui) {
    RectTransform& panel = ui.ScreenPanel(canvas, "LoadingPanel");
    RectTransform& column = UiBuilder::Centered(panel.gameObject(), "Column", kLoadingColumn);
    ui.Column(column, Spacing::kMedium).childAlignment = TextAnchor::MiddleCenter;
    RectTransform& logo = UiBuilder::Centered(column.gameObject(), "ProjectLogo", Vector2(kLogo));
    // The app's mark until a project gives its own logo.
    engine::Image& logoImage = UiBuilder::Solid(logo, ui.palette().brandSecondary);
    logoImage.sprite = Shapes::LogoMark();
    logoImage.preserveAspect = true;
    // The column arranges its children, so logo, spinner and caption state the size they want to
    // keep.
    UiBuilder::PreferSize(logo.gameObject(), kLogo, kLogo);
    RectTransform& spinnerSlot = UiBuilder::Centered(column.gameObject(), "Spinner", Vector2(kSpinner));
    UiBuilder::PreferSize(spinnerSlot.gameObject(), kSpinner, kSpinner);
    ui.IconGlyph(spinnerSlot.gameObject(), "Glyph", Icon::Refresh).color = ui.palette().loading;
    spinnerSlot.gameObject().AddComponent<LoadingImage>()._mfRotationSpeed = kSpinnerSpeed;
    engine::Text& caption = ui.Text(column.gameObject(), "Caption", "Loading", TextRole::Heading, TextAnchor::MiddleCenter);
    UiBuilder::PreferSize(caption.gameObject(), Spacing::kControlHeight);
    ProgressParts progress = ui.Progress(column.gameObject(), "DownloadSlider");
    ButtonParts cancel = ui.Button(column.gameObject(), "CancelDownloadButton", "Cancel", ButtonRole::Secondary);
    ButtonParts back = ui.Button(column.gameObject(), "CloseDownloadButton", "Back to projects", ButtonRole::Quiet);
    // Both buttons start hidden; the loading screen and the set hold references to show the one
    // that applies.
    Hide(cancel.rect.gameObject());
    Hide(back.rect.gameObject());
    Hide(panel.gameObject());

    // The component goes on the screens object, not on the panel, so hiding the panel does not
    // switch it off.
    auto& loading = screens.AddComponent<LoadingScreen>();
    loading.loadingPanel = panel.gameObject();
    loading.projectLogo = &logoImage;
    loading.downloadSlider = &progress.slider;
    loading.cancelDownloadButton = &cancel.button;
    loading.closeDownloadButton = &back.button;
    cancel.button.onClick.AddListener({&loading, &LoadingScreen::OnCancelDownloadClick});
    back.button.onClick.AddListener({&loading, &LoadingScreen::OnCloseLoadingClick});
    set.loadingScreen = &loading;
    // The set refers to the very same slider, buttons and logo as the loading screen; there is one
    // loading panel in each set.
    set.downloadSlider = &progress.slider;
    set.cancelDownloadButton = &cancel.button;
    set.closeDownloadButton = &back.button;
    set.loadingScreenProjectLogo = &logoImage;
}

// A dialog over a scrim with an icon, a title, the panel's own wording and a close button.
struct NoticeParts {
    SceneObject& root;
    engine::Button& close;
};

NoticeParts BuildNotice(SceneObject& canvas, const std::string& name, Icon icon, const std::string& title,
                        const std::string& text, const UiBuilder& ui) {
    // The scrim is the root of the notice and the card is its child, so switching the scrim shows
    // or hides everything at once.
    RectTransform& scrim = ui.Scrim(canvas, name);
    RectTransform& card = ui.Card(scrim.gameObject(), "Card", kDialog);
    HeaderParts header = ui.Header(card.gameObject(), title, HeaderAction::Close);
    RectTransform& body = UiBuilder::Stretched(card.gameObject(), "Body", Vector2(Spacing::kMedium));
    // Replaces the even margin at the top with the header's height plus a small gap, so that the
    // icon does not run into the title bar.
    body.SetOffsetMax({-Spacing::kMedium, -(Spacing::kHeaderHeight + Spacing::kSmall)});
    RectTransform& iconSlot = UiBuilder::TopBand(body.gameObject(), "Icon", TypeScale::kIconLarge);
    ui.IconGlyph(iconSlot.gameObject(), "Glyph", icon, TypeScale::kIconLarge);
    engine::Text& message = ui.Text(body.gameObject(), "Text", text, TextRole::Body, TextAnchor::MiddleCenter);
    // Starts the text area below the icon; the wording is then centred in the remaining space, not
    // in the whole body.
    RectTransform::Of(message.gameObject()).SetOffsetMax({0, -TypeScale::kIconLarge});
    Hide(scrim.gameObject());
    // The close button is dereferenced here, which is why the header has to be built with
    // HeaderAction::Close.
    return {scrim.gameObject(), *header.action};
}

void BuildAvailabilityPanels(SceneObject& canvas, SceneObject& screens, PlatformUI& set, const UiBuilder& ui) {
    NoticeParts notCached = BuildNotice(canvas, "NotCachedPanel", Icon::CloudOff, "Not available offline",
                                        "This content has not been saved on this device yet. Connect to the "
                                        "internet to open it.",
                                        ui);
    auto& notCachedScreen = screens.AddComponent<NotCachedScreen>();
    notCachedScreen.notCachedPanel = notCached.root;
    notCached.close.onClick.AddListener({&notCachedScreen, &NotCachedScreen::GoBack});

    NoticeParts noInternet = BuildNotice(canvas, "NoInternetPanel", Icon::WifiOff, "No internet",
                                         "Velmora cannot reach the content service. Check the connection and "
                                         "try again.",
                                         ui);
    auto& noInternetScreen = screens.AddComponent<NoInternetScreen>();
    noInternetScreen.noInternetPanel = noInternet.root;
    // This field takes the button's object, while the set's field below takes the button
    // component; both lead to the same widget.
    noInternetScreen.closeButton = noInternet.close.gameObject();
    noInternet.close.onClick.AddListener({&noInternetScreen, &NoInternetScreen::GoBack});

    // The set gets the roots as well, so the notices can be switched without going through their
    // screen components.
    set.notCachedPanel = notCached.root;
    set.noInternetPanel = noInternet.root;
    set.noInternetCloseButton = &noInternet.close;
}

// ---- The project view ----

void WireHud(ProjectScreen& hud, const TopBarParts& top, const RightColumnParts& right, PlatformUI& set) {
    // Gives the HUD's screen the widgets it controls, binds its handlers, then stores many of the
    // same widgets in the set. The screen and the set therefore act on shared objects, and both
    // sides must be updated if a button is replaced.
    hud.hamburgerButton = &top.hamburger;
    hud.closeProjectSectionButton = &top.close;
    hud.collectionButton = &top.collection;
    hud.header = &top.header;
    hud.userButton = &top.user;
    hud.username = &top.badge;
    hud.orbitButton = &right.orbit;
    hud.freeLookButton = &right.freeLook;
    hud.arButton = &right.ar;
    hud.panelRight = right.column.gameObject();
    // BuildDesignController assigns the same two glyphs to its own AR sprites, so change both
    // places together to keep the button consistent.
    hud.arOnSprite = GlyphSprite(Icon::AR);
    hud.arOffSprite = GlyphSprite(Icon::Close);
    top.hamburger.onClick.AddListener({&hud, &ProjectScreen::OnHamburgerButtonClick});
    top.close.onClick.AddListener({&hud, &ProjectScreen::OnCloseButtonClick});
    top.collection.onClick.AddListener({&hud, &ProjectScreen::OnCollectionButtonClick});
    top.user.onClick.AddListener({&hud, &ProjectScreen::OnUserButtonClick});
    right.orbit.onClick.AddListener({&hud, &ProjectScreen::OnOrbitButtonClick});
    right.freeLook.onClick.AddListener({&hud, &ProjectScreen::OnFreeLookButtonClick});
    right.ar.onClick.AddListener({&hud, &ProjectScreen::OnARButtonClick});

    set.flyOutButton = &top.hamburger;
    set.closeProjectSectionButton = &top.close;
    set.collectionButton = &top.collection;
    set.annotationCloseButton = &top.annotationClose;
    set.userButtonInProject = &top.user;
    set.projectName = &top.header;
    set.arModeButton = &right.ar;
    set.arFreecamButton = &right.freeLook;
    // These two buttons are handed to the set without a listener being bound here.
    set.startTrainingButton = &right.startTraining;
    set.startPrivateSessionButton = &right.startPrivateSession;
    set.sideMenuPanelRight = right.column.gameObject();
}

// The anchor placement hides mainPanel, so its close button stands beside it.
void BuildPlacementClose(SceneObject& canvas, ProjectScreen& hud, const UiBuilder& ui) {
    RectTransform& slot = UiBuilder::Place(canvas, "AnchorPlacementClose", Spacing::kMedium, Spacing::kMedium,
                                           kPlacementClose.x, kPlacementClose.y);
    ButtonParts close = ui.Button(slot.gameObject(), "StopPlacementButton", "Stop placing", ButtonRole::Secondary);
    close.button.onClick.AddListener({&hud, &ProjectScreen::OnStopAnchorPlacementClick});
    hud.anchorPlacementCloseButton = &close.button;
    // Hides the button and leaves its slot active, so showing the button through
    // anchorPlacementCloseButton is enough. The slot draws nothing itself.
    Hide(close.rect.gameObject());
}

}  // namespace

void BuildProjectView(engine::Scene& /*scene*/, PlatformUI& set, const UiBuilder& ui, SceneObject& canvas) {
    // The screens' components stay enabled whatever their panels show, so they hear the hub.
    SceneObject& screens = UiBuilder::Stretched(canvas, "ProjectViewScreens").gameObject();
    RectTransform& main = UiBuilder::Stretched(canvas, "MainPanel");
    RectTransform& project = UiBuilder::Stretched(main.gameObject(), "ProjectPanel");
    RectTransform& background = ui.ScreenPanel(project.gameObject(), "ProjectBackground");
    Hide(background.gameObject());

    // Created before the sub-screens because their builders write into it; its section list and
    // settings fields are filled further down, once the sliding panel exists.
    auto& panel = screens.AddComponent<ProjectSectionScreen>();
    BuildSubScreens(project.gameObject(), panel, set, ui);
    SectionPanelParts section = BuildSectionPanel(project.gameObject(), ui);

    RectTransform& hudRoot = UiBuilder::Stretched(project.gameObject(), "ProjectHUD");
    // The image is present but switched off, so the HUD does not cover the model until a view
    // enables it.
    UiBuilder::Solid(hudRoot, ui.palette().background).SetEnabled(false);  // the side menu's backdrop
    BuildSideMenu(hudRoot.gameObject(), set, ui);
    FloorRowParts floors = BuildFloorRow(hudRoot.gameObject(), ui);
    SceneObject& joysticks = BuildJoysticks(hudRoot.gameObject(), ui);
    RightColumnParts right = BuildRightColumn(hudRoot.gameObject(), ui);
    TopBarParts top = BuildTopBar(hudRoot.gameObject(), ui);

    // Has to exist before the user corner is built, since its buttons bind directly to this
    // component.
    auto& hud = screens.AddComponent<ProjectScreen>();
    BuildUserCorner(hudRoot.gameObject(), hud, set, ui);
    hud.projectPanel = project.gameObject();
    hud.projectScreenHUD = hudRoot.gameObject();
    hud.projectBGScreen = background.gameObject();
    hud.joystickController = joysticks;
    hud.floorPanel = floors.panel;
    hud.floorButtonParent = &floors.buttons;
    hud.floorButtonObject = FloorButtonTemplate(ui);
    // Needs the finished top bar and right column, so it follows their builders.
    WireHud(hud, top, right, set);

    panel.projectSectionPanel = &section.panel;
    panel.projectSectionButtonRoot = &section.buttons;
    panel.projectSectionButtonPrefab = SectionButtonTemplate(ui);
    panel.settingsContent = &section.settings;
    BuildSettingsButtons(panel, section.settings, set, ui);

    set.mainPanel = main.gameObject();
    set.projectScreen = &hud;
    set.projectSectionScreen = &panel;
    // The set's side menu panel is the whole HUD root, not the slot at the left; that one is
    // stored in sideMenuPanelLeft.
    set.sideMenuPanel = hudRoot.gameObject();
    set.projectSectionPanel = section.panel.gameObject();
    set.projectSectionButtonRoot = &section.buttons;
    set.projectSectionButtonPrefab = panel.projectSectionButtonPrefab;
    // The section panel is both moved out of view and inactive, so opening it takes two steps:
    // activate it, then slide it in.
    Hide(section.panel.gameObject());
    // The project panel is hidden, but its parent MainPanel stays active. Everything under the HUD
    // thus appears when the project panel is shown.
    Hide(project.gameObject());

    // The views from here on are built on the canvas, outside MainPanel, so hiding MainPanel does
    // not hide them.
    BuildAnnotationView(set, ui, canvas);
    BuildLoadingPanel(canvas, screens, set, ui);
    BuildAvailabilityPanels(canvas, screens, set, ui);
    BuildPlacementClose(canvas, hud, ui);
    BuildVideo360Player(canvas, set, ui);
}

DesignController& BuildDesignController(engine::Scene& scene, PlatformUI& phone, PlatformUI& tablet,
                                        VelmoraManager& state) {
    SceneObject& object = scene.CreateObject("DesignController");
    // Inactive while the fields below are filled, so that the component first becomes active with
    // both sets and its sprites in place.
    object.SetActive(false);
    auto& design = object.AddComponent<DesignController>();
    design.mobileUI = &phone;
    design.ipadUI = &tablet;
    design.arModeOnSprite = GlyphSprite(Icon::AR);
    design.arModeOffSprite = GlyphSprite(Icon::Close);
    // Free camera uses one glyph for on and off, as do the two collection pairs below; among these
    // pairs, AR alone changes its picture.
    design.arFreecamOnSprite = GlyphSprite(Icon::FreeLook);
    design.arFreecamOffSprite = GlyphSprite(Icon::FreeLook);
    design.collection3dSectionSprite = GlyphSprite(Icon::Space);
    design.collection3dSectionSpriteOn = GlyphSprite(Icon::Space);
    design.collectionGallerySectionSprite = GlyphSprite(Icon::Collection);
    design.collectionGallerySectionSpriteOn = GlyphSprite(Icon::Collection);
    design.userSprite = GlyphSprite(Icon::Person);
    design.outlineSprite = GlyphSprite(Icon::Account);
    // There may be no camera manager. The controller is still built then, with its camera
    // reference unset and the joysticks unconnected.
    CameraManager* cameras = state.cameraManager.Get();
    if (cameras)
        design.CameraManagerReference = &cameras->gameObject();
    object.SetActive(true);
    BuildVideo360Stage(scene, design);

    // The free-look joysticks drive the camera from the chosen set's HUD.
    PlatformUI* chosen = design.CurrentPlatformUI();
    auto* joystick = cameras ? cameras->gameObject().GetComponentInChildren<CameraJoystickController>(true) : nullptr;
    // Any missing link in this chain leaves the camera as it was; the controller is returned all
    // the same.
    if (chosen && chosen->projectScreen && chosen->projectScreen->joystickController && joystick) {
        // The joystick root is hidden when it is built, so the search has to include inactive
        // objects.
        const std::vector<MobileInputController*> sticks =
            chosen->projectScreen->joystickController->GetComponentsInChildren<MobileInputController>(true);
        // Exactly two are expected, in the order BuildJoysticks made them: walk first, look
        // second. With any other count neither stick is assigned, so the camera is not left with
        // half a pair.
        if (sticks.size() == 2) {
            joystick->LeftJoyStick = sticks[0];
            joystick->RightJoystic = sticks[1];
        }
    }
    return design;
}

}  // namespace velmora::app
