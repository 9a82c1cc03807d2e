/*
 * Builds the video lists, the 360 player's controls and the scene objects that the 360 video plays
 * on. Both lists share TileList for their layout and VideoTileOn for the tile's look, and differ
 * in the controller that a tile carries. The player's buttons and slider call a
 * VideoMenuController on the view, while a Video360Presenter on the enclosing holder keeps the
 * view and the widget set. The stage is built separately, in the scene and not on a canvas, and
 * reaches the rest through the DesignController's fields.
 */
#include "app/ui/viewers/VideoView.h"

#include "app/ui/viewers/GlyphSprite.h"
#include "app/ui/viewers/ViewerTiles.h"

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/MediaPlayer.h"
#include "ui/PlatformUI.h"
#include "ui/project/DesignController.h"
#include "ui/project/ProjectSectionScreen.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "viewers/panoimages/PanoDragLook.h"
#include "viewers/video/Video360Controller.h"
#include "viewers/video/Video360Presenter.h"
#include "viewers/video/VideoButtonController.h"
#include "viewers/video/VideoFailureLine.h"
#include "viewers/video/VideoMenuController.h"

namespace velmora::app {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;

namespace {

constexpr float kFailureLine = Spacing::Units(5);
constexpr float kPlayMark = Spacing::Units(8);
constexpr float kControlBar = Spacing::Units(10);
constexpr float kSeekWidth = Spacing::Units(40);
// The 360 sphere stands far below the stage, so nothing of the stage is inside it.
constexpr engine::Vector3 kSphereCentre{0.0f, -500.0f, 0.0f};
// With the centre at y = -500 the sphere spans -550 to -450, so stage content must stay above -450
// to keep out of it.
constexpr float kSphereRadius = 50.0f;

// A scrolling grid of tiles that grows with them, and the list's failure line along the bottom.
RectTransform& TileList(SceneObject& parent, const std::string& name, const UiBuilder& ui,
                        bool oneColumn = false) {
    ViewerGrid list = BuildViewerGrid(parent, name, ui, oneColumn);
    // Lifts the list's lower edge by the height of the failure band, so the last tiles never
    // scroll behind the message.
    RectTransform::Of(list.scroll.gameObject()).SetOffsetMin({0, kFailureLine});
    RectTransform& band = UiBuilder::BottomBand(parent, "FailureLine", kFailureLine);
    engine::Text& line = ui.Message(band.gameObject(), "Text", true);
    line.alignment = TextAnchor::MiddleCenter;
    // The component sits on the list's parent, beside the list and the band, and writes through
    // the pointer to the text.
    parent.AddComponent<VideoFailureLine>().line = &line;
    return list.content;
}

// A tile's object: the builder's tile with a play mark over its picture.
TileParts VideoTileOn(SceneObject& root, const UiBuilder& ui) {
    TemplateLayer(root);  // the grid places the copy by its rectangle
    TileParts tile = ui.Tile(root, "Tile");
    tile.rect.Stretch();
    // The mark hangs on the thumbnail's parent, not on the thumbnail, so it is a later sibling and
    // stays over the picture, including the extra picture child that a 360 tile adds.
    SceneObject& frame = *tile.thumbnail.gameObject().parent();
    RectTransform& mark = UiBuilder::Centered(frame, "PlayMark", Vector2(kPlayMark));
    // Mark and glyph let the pointer through, so a press in the middle of the picture still
    // reaches the tile.
    UiBuilder::Solid(mark, ui.palette().scrim).raycastTarget = false;
    ui.IconGlyph(mark.gameObject(), "Glyph", Icon::Play, TypeScale::kIconLarge).raycastTarget = false;
    return tile;
}

engine::Prefab VideoTileTemplate(const UiBuilder& ui) {
    // The builder is captured by value, because the template is stored and may run long after the
    // caller's reference has gone.
    return {"VideoTile", [ui](SceneObject& root) {
                TileParts tile = VideoTileOn(root, ui);
                // The tile takes its own clicks; the button only gives the pressed look.
                auto& video = tile.rect.gameObject().AddComponent<VideoButtonController>();
                video.thumbnailImage = &tile.thumbnail;
                video.nameLabel = &tile.name;
            }};
}

engine::Prefab Video360TileTemplate(const UiBuilder& ui) {
    return {"Video360Tile", [ui](SceneObject& root) {
                TileParts tile = VideoTileOn(root, ui);
                // The picture gets a child object of its own because the thumbnail's object
                // already carries an image; the RawImage fills it exactly.
                RectTransform& picture = UiBuilder::Stretched(tile.thumbnail.gameObject(), "Picture");
                auto& image = picture.gameObject().AddComponent<engine::RawImage>();
                image.raycastTarget = false;
                image.SetEnabled(false);  // until the thumbnail arrives
                auto& video = tile.rect.gameObject().AddComponent<Video360Controller>();
                video.thumbnailImage = &image;
                video.nameLabel = &tile.name;
                // Here the button does carry the click, unlike in the plain video tile. The
                // listener is bound to the controller of this very copy, so each tile plays its
                // own video.
                tile.button.onClick.AddListener({&video, &Video360Controller::OnPlayButtonClick});
            }};
}

engine::Button& ControlButton(SceneObject& bar, const std::string& name, Icon icon, const UiBuilder& ui) {
    return ui.IconButton(bar, name, icon, ButtonRole::Icon).button;
}

}  // namespace

RectTransform& BuildVideoScreen(SceneObject& parent, ProjectSectionScreen& panel, PlatformUI& set,
                                const UiBuilder& ui) {
    RectTransform& screen = ui.ScreenPanel(parent, "VideoPanel");
    // A negative top offset moves the upper edge down by the header's height, which leaves the top
    // bar uncovered.
    screen.SetOffsetMax({0, -Spacing::kHeaderHeight});
    RectTransform& root = TileList(screen.gameObject(), "Videos", ui);
    panel.videoPanel = screen.gameObject();
    panel.videoRoot = &root;
    panel.videoControllerPrefab = VideoTileTemplate(ui);
    set.videoButtonRoot = &root;
    // Panel and widget set share one list root and one template, so tiles made through either land
    // in the same list and look alike. The panel's field must be set before this line copies it.
    set.videoButtonPrefab = panel.videoControllerPrefab;
    return screen;
}

Video360ListParts BuildVideo360List(SceneObject& parent, const UiBuilder& ui) {
    RectTransform& panel = UiBuilder::Stretched(parent, "Video360Panel");
    // The side menu is one tile wide on both sets: the project grid's columns would squeeze it.
    RectTransform& root = TileList(panel.gameObject(), "Video360List", ui, true);
    return {panel, root, Video360TileTemplate(ui)};
}

// Wires the controls to a menu that lives on the view, an ancestor of them all, so the pointers
// and references held by the listeners last as long as the controls do. The menu's fields are
// filled after the row is complete, because they point into it.
void BuildVideo360Player(SceneObject& canvas, PlatformUI& set, const UiBuilder& ui) {
    RectTransform& holder = UiBuilder::Stretched(canvas, "Video360Player");
    RectTransform& view = UiBuilder::Stretched(holder.gameObject(), "View");
    // Invisible; it keeps presses on the view from reaching anything under it.
    UiBuilder::Solid(view, engine::Color{0, 0, 0, 0});
    auto& menu = view.gameObject().AddComponent<VideoMenuController>();

    RectTransform& closeSlot = TopRightButtonSlot(view.gameObject(), "CloseSlot");
    UiBuilder::Solid(closeSlot, ui.palette().scrim);
    ControlButton(closeSlot.gameObject(), "CloseButton", Icon::Close, ui)
        .onClick.AddListener({&menu, &VideoMenuController::OnVideoClose});

    RectTransform& bar = UiBuilder::BottomBand(view.gameObject(), "Controls", kControlBar);
    UiBuilder::Solid(bar, ui.palette().scrim);
    RectTransform& row = UiBuilder::Stretched(bar.gameObject(), "Row", {Spacing::kMedium, Spacing::kSmall});
    ui.Row(row, Spacing::kMedium).childAlignment = TextAnchor::MiddleCenter;
    ControlButton(row.gameObject(), "RewindButton", Icon::ChevronLeft, ui)
        .onClick.AddListener({&menu, &VideoMenuController::OnVideoRewind});
    // A picture button is used here because its face is an image whose sprite can be swapped
    // between play and pause; the buttons on either side keep a fixed icon.
    ButtonParts toggle = ui.PictureButton(row.gameObject(), "PlayToggle");
    toggle.button.onClick.AddListener({&menu, &VideoMenuController::OnVideoPlayToggle});
    ControlButton(row.gameObject(), "ForwardButton", Icon::ChevronRight, ui)
        .onClick.AddListener({&menu, &VideoMenuController::OnVideoForward});
    ProgressParts seek = ui.Progress(row.gameObject(), "SeekSlider");
    // The progress bar is turned into a seek control in two steps: the slider must accept input
    // and its image must take the pointer. With either one missing, a drag on the bar does
    // nothing.
    seek.slider.SetInteractable(true);
    seek.slider.gameObject().GetComponent<engine::Image>()->raycastTarget = true;
    UiBuilder::PreferSize(seek.slider.gameObject(), Spacing::kSmall, kSeekWidth);
    // The new value is dropped, as the handler takes no argument; the menu has the slider itself
    // in videoPlayerSlider.
    seek.slider.onValueChanged.AddListener([&menu](float) { menu.OnVideoSeekSlider(); });

    // The menu gets the bar without the close slot, so hiding this panel leaves the close button
    // on screen.
    menu.VideoMenuControlPanel = bar.gameObject();
    menu.videoPlayerSlider = &seek.slider;
    menu.playButtonContainer = &toggle.face;
    menu.playVideoSprite = GlyphSprite(Icon::Play);
    menu.pauseVideoSprite = GlyphSprite(Icon::Pause);
    // The toggle shows what a press would do, so it starts with the pause picture, ready for a
    // video that is already playing.
    toggle.face.sprite = menu.pauseVideoSprite;
    // The presenter sits on the holder, which stays active, and not on the view, which is hidden
    // below; on the view it would be switched off along with it.
    auto& presenter = holder.gameObject().AddComponent<Video360Presenter>();
    presenter.playerPanel = view.gameObject();
    presenter.set = &set;
    view.gameObject().SetActive(false);
}

// Creates the sphere, its camera and the media player template under one root, then hands them to
// the design controller once they are complete.
void BuildVideo360Stage(engine::Scene& scene, DesignController& design) {
    SceneObject& stage = scene.CreateObject("Video360Stage");
    SceneObject& sphere = scene.CreateObject("Video360Sphere", &stage);
    sphere.transform().SetPosition(kSphereCentre);
    auto& renderer = sphere.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(engine::CreateInsideOutSphere(kSphereRadius));
    auto material = std::make_shared<engine::Material>();
    material->shader = "Unlit/Texture";
    renderer.materials.push_back(material);
    sphere.AddComponent<engine::ApplyToMesh>();
    // The camera is a child of the sphere and gets no offset, so it looks out from the centre. It
    // also goes on and off with the sphere, and so starts hidden.
    SceneObject& eye = scene.CreateObject("Video360Camera", &sphere);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.backgroundColor = {0, 0, 0, 1};
    // The camera rig is off while a 360 video plays: the view turns by the drag every 360 view uses.
    eye.AddComponent<PanoDragLook>();
    sphere.SetActive(false);

    // An empty parent for players, kept apart from the template below, which hangs directly on the
    // stage.
    SceneObject& players = scene.CreateObject("MediaPlayers", &stage);
    SceneObject& player = scene.Instantiate(engine::MediaPlayer::Template("MediaPlayer"), &stage);
    player.SetActive(false);  // the template never plays; its copies do

    design.mplayer = player;
    design.mplayerRoot = players;
    // The field takes the sphere's object, which carries both the renderer and the ApplyToMesh
    // component.
    design.updateStereoMaterial = sphere;
}

}  // namespace velmora::app
