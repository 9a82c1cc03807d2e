/*
 * Builds the slide deck's two widget sets, one panel standing in the world and one full-screen
 * panel, and hands their parts to a single SlideDeckManager. BuildSlideDeck creates the world root
 * and the deck first; BuildWorldSet and BuildScreenSet then assemble their trees from the same
 * helpers and store the results in the deck's World and Screen fields. Afterwards control runs the
 * other way: buttons call deck methods through listeners or carry components such as MoveSlide.
 * The slide panels, popups and loading cards start switched off, and later siblings draw over
 * earlier ones, so the order of creation matters.
 */
#include "app/ui/training/SlideDeckView.h"

#include <optional>
#include <string>
#include <utility>

#include "core/extensions/CustomExtensions.h"
#include "core/platform/XRUtility.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ImageDecoder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/video/StreamVideoPlayer.h"
#include "training/handles/MovePanel.h"
#include "training/handles/ScalePanel.h"
#include "training/slides/CloseAnnotationDisplay.h"
#include "training/slides/MoveSlide.h"
#include "training/slides/SlideAnnotationManager.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "ui/widgets/LoadingUI.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

// ---- The world-space panel: canvas units, 2 mm a unit (the deck's initial scale 0.002) ----
constexpr float kDeckScale = 0.002f;
// The root canvas, in canvas units. At the scale of 0.002, 500 units span one metre, so every
// length below shrinks by that factor in the world, while the screen set uses the same numbers
// unscaled by it.
constexpr Vector2 kDeckCanvas{Spacing::Units(80), Spacing::Units(80)};
// The slide rectangle before the first layout: a 16:9 slide at the world width.
constexpr Vector2 kInitialSlide{SlideDeckManager::kWorldSlideWidth,
                                SlideDeckManager::kWorldSlideWidth * 9 / 16};
constexpr float kFrame = Spacing::kSmall;  // the card around the slide
// One control with kTight above and below it. The button slots are placed at kTight from the
// band's edge, so the two must change together or the buttons no longer sit centred in their bar.
constexpr float kBarHeight = Spacing::kControlHeight + 2 * Spacing::kTight;
constexpr float kTextButtonWidth = Spacing::Units(9);
constexpr Vector2 kAnnotationDisplay{Spacing::Units(50), Spacing::Units(28)};
constexpr Vector2 kLoading{Spacing::Units(40), Spacing::Units(10)};
constexpr Vector2 kConfirm{Spacing::Units(44), Spacing::Units(18)};
constexpr float kResizeHandleWidth = Spacing::Units(3);
constexpr float kMarkerSize = Spacing::Units(4);
constexpr float kHotspotAlpha = 0.35f;
// This tint covers the whole slide, which has to stay readable through it: at 0.18 about 82
// percent of the slide's own colour still comes through.
constexpr float kMoveAreaAlpha = 0.18f;

// ---- The full-screen panel ----
constexpr int kScreenSortingOrder = 20;  // above the HUD, below the splash

// ---- Cursor images in the read-only data, with their hot spots (pixels from the top-left) ----
constexpr const char* kHotspotCursor = "cursors/hotspot.png";
constexpr Vector2 kHotspotCursorHotSpot{6.0f, 1.0f};
constexpr const char* kMoveCursor = "cursors/move.png";
constexpr const char* kResizeCursor = "cursors/resize.png";

// Shared by the world and the screen confirmation, which differ only in the deck methods they
// call.
constexpr const char* kCloseQuestion = "Close the slides?";

// Returns null when the file can't be read or decoded; the deck is still built then, with the
// cursor or marker texture left null. The only trace of a failure is the warning in the log.
engine::TexturePtr LoadCursor(const char* name) {
    const std::filesystem::path file = engine::Paths::ReadOnlyDataPath() / name;
    std::string error;
    const std::optional<std::string> bytes = engine::ReadFileBytes(file, &error);
    // Decoding is skipped when the read failed, so `error` still holds the reason for the read
    // failure when the warning is written. The span only views `bytes`, which stays alive until
    // the function returns.
    std::optional<engine::Texture> image =
        bytes ? engine::ImageDecoder::Decode(
                    std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error)
              : std::nullopt;
    if (!image) {
        engine::Log::Warning("Cursor image " + file.string() + " is not available: " + error);
        return nullptr;
    }
    // Shared ownership lets several objects use one decoded image, such as both move markers or
    // every hotspot made from the template.
    return std::make_shared<engine::Texture>(std::move(*image));
}

// The colour is taken by value, so the palette entry passed in keeps its own alpha.
engine::Color WithAlpha(engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

RectTransform& CentredRect(SceneObject& parent, const std::string& name, const Vector2& size) {
    return UiBuilder::Centered(parent, name, size);
}

// A rectangle stretched over the parent whose edges stand `left`, `bottom`, `right`, `top` inside.
RectTransform& Inset(SceneObject& parent, const std::string& name, float left, float bottom, float right,
                     float top) {
    RectTransform& rect = UiBuilder::Stretched(parent, name);
    // Offsets count from the parent's corners with positive values to the right and up, so the
    // insets at the right and top are negated: a `right` of 12 becomes -12, an edge 12 units
    // inside.
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

// A card in the shell's look: an outline around a surface face; the face is returned.
RectTransform& Card(const UiBuilder& ui, SceneObject& parent, const std::string& name, const Vector2& size) {
    return ui.Card(parent, name, size);
}

engine::RawImage& Picture(RectTransform& rect) {
    auto& image = rect.gameObject().AddComponent<engine::RawImage>();
    image.raycastTarget = false;
    return image;
}

// A text button of the role in a slot `left` units from the row's left, `width` wide.
engine::Button& TextButton(const UiBuilder& ui, SceneObject& row, const std::string& name,
                           const std::string& label, ButtonRole role, float left, float width) {
    // The slot fixes position and size, and the button is built inside it. Moving a button in its
    // row therefore means changing `left`, not the button's own rectangle.
    RectTransform& slot =
        UiBuilder::Place(row, name + "Slot", left, Spacing::kTight, width, Spacing::kControlHeight);
    return ui.Button(slot.gameObject(), name, label, role).button;
}

engine::Button& IconButtonAt(const UiBuilder& ui, SceneObject& row, const std::string& name, Icon icon,
                             float left) {
    RectTransform& slot = UiBuilder::Place(row, name + "Slot", left, Spacing::kTight, Spacing::kIconButton,
                                           Spacing::kIconButton);
    return ui.IconButton(slot.gameObject(), name, icon, ButtonRole::Secondary).button;
}

// A page button: its object carries the image the deck colours and the MoveSlide that turns.
SceneObject& Turns(engine::Button& button, PageSlideDirection direction) {
    // Page buttons get no click listener in this builder; the MoveSlide on the button's object
    // does the turning, and its direction is what tells the four buttons apart.
    button.gameObject().AddComponent<MoveSlide>().SlideDirection = direction;
    return button.gameObject();
}

// Must match the steps in PageButtons. The four gaps are the one before the first button and the
// three between the buttons, so the last button ends exactly at the row's right edge.
constexpr float kPageButtonsWidth = 2 * kTextButtonWidth + 2 * Spacing::kIconButton + 4 * Spacing::kSmall;

// The four page buttons from the row's left: first, previous, next, last; previous and next are
// the set's page buttons the deck shows and hides.
std::pair<SceneObject*, SceneObject*> PageButtons(const UiBuilder& ui, SceneObject& row) {
    // Running left edge: each step adds the width of the button just placed plus one gap. A button
    // inserted here also has to be added to kPageButtonsWidth, or the centred row on the screen
    // panel comes out too narrow.
    float left = Spacing::kSmall;
    Turns(TextButton(ui, row, "FirstPage", "First", ButtonRole::Secondary, left, kTextButtonWidth),
          PageSlideDirection::SLIDE_FIRST);
    left += kTextButtonWidth + Spacing::kSmall;
    SceneObject& previous =
        Turns(IconButtonAt(ui, row, "PreviousPage", Icon::ChevronLeft, left), PageSlideDirection::SLIDE_LEFT);
    left += Spacing::kIconButton + Spacing::kSmall;
    SceneObject& next =
        Turns(IconButtonAt(ui, row, "NextPage", Icon::ChevronRight, left), PageSlideDirection::SLIDE_RIGHT);
    left += Spacing::kIconButton + Spacing::kSmall;
    Turns(TextButton(ui, row, "LastPage", "Last", ButtonRole::Secondary, left, kTextButtonWidth),
          PageSlideDirection::SLIDE_LAST);
    // First and last are not returned, so the deck gets no reference to them from here and they
    // stay as visible as their bar.
    return {&previous, &next};
}

// A confirmation card over a scrim, hidden: the question and yes / no.
SceneObject& Confirmation(const UiBuilder& ui, SceneObject& parent, const std::string& name,
                          engine::UIEvent<>::Listener yes, engine::UIEvent<>::Listener no) {
    // The scrim is the parent of the card, so switching this one object shows or hides the whole
    // popup. It covers the given parent only: the slide in the world set, the whole panel in the
    // screen set.
    RectTransform& scrim = ui.Scrim(parent, name);
    RectTransform& face = Card(ui, scrim.gameObject(), "Card", kConfirm);
    RectTransform& question =
        UiBuilder::TopBand(face.gameObject(), "Question", Spacing::Units(8), Spacing::kSmall);
    ui.Text(question.gameObject(), "Text", kCloseQuestion, TextRole::Heading, TextAnchor::MiddleCenter)
        .raycastTarget = false;
    RectTransform& row = UiBuilder::BottomBand(face.gameObject(), "Buttons", kBarHeight, Spacing::kSmall);
    // Two equal buttons share the card's width with three margins: left, middle and right. With a
    // width of 440 and a margin of 20, each is (440 - 60) / 2 = 190 wide, Cancel starts at 20 and
    // Close at 2 * 20 + 190 = 230, ending at 420.
    const float width = (kConfirm.x - 3 * Spacing::kMedium) / 2;
    TextButton(ui, row.gameObject(), "NoButton", "Cancel", ButtonRole::Quiet, Spacing::kMedium, width)
        .onClick.AddListener(no);
    TextButton(ui, row.gameObject(), "YesButton", "Close", ButtonRole::Primary, 2 * Spacing::kMedium + width,
               width)
        .onClick.AddListener(yes);
    scrim.gameObject().SetActive(false);
    return scrim.gameObject();
}

// A loading indicator card: the message, the percentage and the bar; hidden until a download.
LoadingUI& LoadingIndicator(const UiBuilder& ui, SceneObject& parent) {
    RectTransform& face = Card(ui, parent, "LoadScreen", kLoading);
    // Card returns the inner face, so the outline around it is the face's parent. The LoadingUI
    // and the active flag belong on that outer object; switching only the face would leave the
    // outline standing.
    SceneObject& card = *face.gameObject().parent();
    RectTransform& caption =
        UiBuilder::Place(face.gameObject(), "Caption", Spacing::kMedium, Spacing::kSmall,
                         kLoading.x - 2 * Spacing::kMedium - Spacing::Units(8), Spacing::Units(4));
    engine::Text& message = ui.Text(caption.gameObject(), "Text", "", TextRole::Body, TextAnchor::MiddleLeft);
    // The percentage starts where the caption ends, at the card's width less kMedium and Units(8),
    // so a long message and the number keep to separate columns. The caption's width repeats the
    // same terms and has to follow any change here.
    RectTransform& percent =
        UiBuilder::Place(face.gameObject(), "Percent", kLoading.x - Spacing::kMedium - Spacing::Units(8),
                         Spacing::kSmall, Spacing::Units(8), Spacing::Units(4));
    engine::Text& label = ui.Text(percent.gameObject(), "Text", "", TextRole::Body, TextAnchor::MiddleRight);
    // The bar's far edge stands kMedium short of the card's height, and its width leaves kMedium
    // on both sides.
    RectTransform& bar = UiBuilder::Place(face.gameObject(), "Progress", Spacing::kMedium,
                                          kLoading.y - Spacing::kMedium - Spacing::kSmall,
                                          kLoading.x - 2 * Spacing::kMedium, Spacing::kSmall);
    ProgressParts progress = ui.Progress(bar.gameObject(), "Bar");
    auto& indicator = card.AddComponent<LoadingUI>();
    indicator.progressBar = progress.slider;
    indicator.progressLabel = label;
    indicator.messageLabel = message;
    card.SetActive(false);
    return indicator;
}

// The slide rectangle's contents: the holder (card frame, slide image, hotspot parent) and the
// video holder.
struct SlideParts {
    // References to objects the scene owns; the struct only carries them from SlideContents to the
    // caller, which stores them in the deck's fields.
    SceneObject& holder;
    engine::RawImage& renderer;
    SceneObject& hotspots;
    SceneObject& video;
};

SlideParts SlideContents(const UiBuilder& ui, RectTransform& slide) {
    RectTransform& holder = UiBuilder::Stretched(slide.gameObject(), "SlideHolder");
    // The negative inset pushes the frame kFrame beyond the slide on each side. It is created
    // before the image so that it lies behind it and shows only as a border.
    RectTransform& frame = UiBuilder::Stretched(holder.gameObject(), "Frame", {-kFrame, -kFrame});
    UiBuilder::Solid(frame, ui.palette().surface).raycastTarget = false;
    RectTransform& image = UiBuilder::Stretched(holder.gameObject(), "Slide");
    engine::RawImage& renderer = Picture(image);
    // Created after the image so that hotspots placed under it lie over the slide. As a child of
    // the holder it disappears together with the slide.
    RectTransform& hotspots = UiBuilder::Stretched(holder.gameObject(), "Hotspots");
    RectTransform& video = UiBuilder::Stretched(slide.gameObject(), "VideoHolder");
    UiBuilder::Solid(video, {0, 0, 0, 1}).raycastTarget = false;
    Picture(UiBuilder::Stretched(video.gameObject(), "Video"));
    // The slide holder and the video holder are siblings covering the same rectangle, each with
    // its own active flag, so one can be shown without the other.
    holder.gameObject().SetActive(false);
    video.gameObject().SetActive(false);
    return {holder.gameObject(), renderer, hotspots.gameObject(), video.gameObject()};
}

// The hotspot template: a rectangle with its pivot and anchors at the top-left of the slide, a
// light face in the outline colour, a box collider and the hotspot component with its cursor.
engine::Prefab HotspotTemplate(const UiBuilder& ui) {
    // Both captures are evaluated once, when the template is made: the cursor file is read a
    // single time and every hotspot shares the texture. The colour is copied as well, so the
    // template does not depend on `ui`, which is a local of BuildSlideDeck.
    return {"Hotspot", [face = WithAlpha(ui.palette().outline, kHotspotAlpha),
                        cursor = LoadCursor(kHotspotCursor)](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                // With anchors and pivot at the top-left and y pointing up, a hotspot 100 units
                // from the left and 50 below the top of the slide has the anchored position (100,
                // -50).
                rect.SetAnchors({0, 1}, {0, 1});
                rect.SetPivot({0, 1});
                rect.SetAnchoredPosition({0, 0});
                UiBuilder::Solid(rect, face);
                root.AddComponent<engine::BoxCollider>();
                auto& hotspot = root.AddComponent<SlideAnnotationManager>();
                hotspot.cursorTexture = cursor;
                hotspot.hotSpot = kHotspotCursorHotSpot;
            }};
}

// The annotation display over the slide: the image or the text, and the close button.
void AnnotationDisplay(const UiBuilder& ui, RectTransform& slide, SlideDeckManager& deck) {
    RectTransform& face = Card(ui, slide.gameObject(), "AnnotationDisplay", kAnnotationDisplay);
    // The outer object of the card, as in LoadingIndicator: the deck receives this one, so that
    // outline, content and close button go on and off together.
    SceneObject& display = *face.gameObject().parent();
    // The right inset is wider by one icon button, which keeps the text and the image out of the
    // close button's column.
    RectTransform& content = Inset(face.gameObject(), "Content", Spacing::kMedium, Spacing::kMedium,
                                   Spacing::kMedium + Spacing::kIconButton, Spacing::kMedium);
    RectTransform& image = UiBuilder::Stretched(content.gameObject(), "AnnotationImage");
    deck.AnnotationImage = Picture(image);
    RectTransform& text = UiBuilder::Stretched(content.gameObject(), "TextAnnotation");
    ui.Text(text.gameObject(), "Text", "", TextRole::Body, TextAnchor::UpperLeft).raycastTarget = false;
    deck.TextAnnotaionDisplay = text;
    RectTransform& slot = UiBuilder::Place(face.gameObject(), "CloseSlot",
                                           kAnnotationDisplay.x - Spacing::kIconButton - Spacing::kSmall,
                                           Spacing::kSmall, Spacing::kIconButton, Spacing::kIconButton);
    ButtonParts close = ui.IconButton(slot.gameObject(), "CloseAnnotation", Icon::Close);
    // The collider matches the button's slot and has no depth, as it lies flat in the panel's
    // plane.
    close.button.gameObject().AddComponent<engine::BoxCollider>().size =
        Vector3(Spacing::kIconButton, Spacing::kIconButton, 0.0f);
    close.button.gameObject().AddComponent<CloseAnnotationDisplay>();
    // Image and text share one rectangle and are switched off separately from the display. Showing
    // an annotation therefore takes two steps: activate the display and activate the child that is
    // wanted.
    image.gameObject().SetActive(false);
    text.gameObject().SetActive(false);
    display.SetActive(false);
    deck.AnnotationDisplayPanel = display;
}

// One resize handle on an edge of the slide: its face, hover and pressed markers.
ScalePanel& ResizeHandle(const UiBuilder& ui, SceneObject& holder, SceneObject& deckRoot, bool right,
                         const engine::TexturePtr& cursor) {
    RectTransform& rect = UiBuilder::Stretched(holder, right ? "ResizeRight" : "ResizeLeft");
    // Both anchors share one x, the slide's edge, while y runs from 0.2 to 0.8. The handle thus
    // follows the slide's height: on a slide 500 units high it spans the middle 300, from 100 to
    // 400.
    rect.SetAnchors({right ? 1.0f : 0.0f, 0.2f}, {right ? 1.0f : 0.0f, 0.8f});
    rect.SetSizeDelta({kResizeHandleWidth, 0});
    // Shifted outward by its own width, to the right on the right edge and to the left on the left
    // one, so that it stands clear of the slide.
    rect.SetAnchoredPosition({right ? kResizeHandleWidth : -kResizeHandleWidth, 0});
    UiBuilder::Solid(rect, ui.palette().sideButton);
    RectTransform& gazed = UiBuilder::Stretched(rect.gameObject(), "Hover");
    UiBuilder::Solid(gazed, ui.palette().outline).raycastTarget = false;
    // The pressed marker shows the resize cursor's image inside the panel itself; the texture is
    // null when LoadCursor failed.
    RectTransform& pressed = CentredRect(rect.gameObject(), "Pressed", {kMarkerSize, kMarkerSize});
    Picture(pressed).texture = cursor;
    gazed.gameObject().SetActive(false);
    pressed.gameObject().SetActive(false);
    auto& collider = rect.gameObject().AddComponent<engine::BoxCollider>();
    // Only the centre is set here. EditMode calls ResizeCollider on the returned handle, once its
    // references and direction are in place.
    collider.center = Vector3(0.0f);
    auto& handle = rect.gameObject().AddComponent<ScalePanel>();
    // The handle refers to the deck's root, not to the slide rectangle it is attached to.
    handle.refObj = deckRoot;
    handle.direction = right ? ScalePanel::scaleDirection::right : ScalePanel::scaleDirection::left;
    handle.m_GazedImage = gazed.gameObject();
    handle.m_pressedObj = pressed.gameObject();
    return handle;
}

// The edit mode over the slide: the move handle area with its cursor markers, the resize handles
// and the done and reset buttons above the slide.
void EditMode(const UiBuilder& ui, SceneObject& root, RectTransform& slide, SlideDeckManager& deck,
              engine::Canvas& canvas) {
    const engine::TexturePtr moveCursor = LoadCursor(kMoveCursor);
    const engine::TexturePtr resizeCursor = LoadCursor(kResizeCursor);
    RectTransform& area = UiBuilder::Stretched(slide.gameObject(), "MoveHandle");
    UiBuilder::Solid(area, WithAlpha(ui.palette().outline, kMoveAreaAlpha));
    area.gameObject().AddComponent<engine::BoxCollider>();
    auto& move = area.gameObject().AddComponent<MovePanel>();
    move.refObj = root;
    for (const bool mobile : {false, true}) {
        // The markers hang on the root instead of the move area. They keep their own active flag
        // that way, and BuildWorldSet can lift them over the rest of the panel.
        RectTransform& marker =
            CentredRect(root, mobile ? "MoveCursorMobile" : "MoveCursor", {kMarkerSize, kMarkerSize});
        Picture(marker).texture = moveCursor;
        marker.gameObject().SetActive(false);
        (mobile ? move.mouseCursorMobile : move.mouseCursor) = marker;
    }
    // The world set has a single canvas, so the desktop and the mobile field both get it.
    move.parentCanvas = canvas;
    move.parentCanvasMobile = canvas;
    area.gameObject().SetActive(false);
    deck.moveResizePanel = area.gameObject();

    RectTransform& holder = UiBuilder::Stretched(slide.gameObject(), "ResizeHandles");
    for (const bool right : {false, true}) {
        ScalePanel& handle = ResizeHandle(ui, holder.gameObject(), root, right, resizeCursor);
        handle.ResizeCollider();
        // The two lists are filled in step, left handle first: index 0 is the left handle and its
        // hover marker, index 1 the right one.
        deck.m_FocusedObjs.emplace_back(handle);
        deck.m_HighlighterObj.push_back(handle.m_GazedImage);
    }
    // The negative inset lifts the band out of the slide: its top stands kBarHeight + kFrame above
    // the slide's edge, so its lower side rests on the card frame.
    RectTransform& row =
        UiBuilder::TopBand(holder.gameObject(), "EditButtons", kBarHeight, -kBarHeight - kFrame);
    TextButton(ui, row.gameObject(), "ResetButton", "Reset", ButtonRole::Secondary, 0, kTextButtonWidth)
        .onClick.AddListener({&deck, &SlideDeckManager::ResetPanel});
    // Done calls the same method as the tool panel's Edit button, so whether a press enters or
    // leaves the edit mode has to come from the deck's state, not from the button.
    TextButton(ui, row.gameObject(), "DoneButton", "Done", ButtonRole::Primary,
               kTextButtonWidth + Spacing::kSmall, kTextButtonWidth)
        .onClick.AddListener({&deck, &SlideDeckManager::EditButton});
    // The handles and their buttons are not children of the move area. The deck gets two objects
    // for the edit mode and has to switch both.
    holder.gameObject().SetActive(false);
    deck.moveResizeButtonHolder = holder.gameObject();
}

// The tool panel under the world slide: page buttons on the left, edit, full screen and close on
// the right.
void WorldToolPanel(const UiBuilder& ui, RectTransform& slide, SlideDeckManager& deck) {
    // The mirror image of the edit buttons' band: hung below the slide, with its upper side at the
    // edge of the card frame. As a child of the slide it moves along when the slide's size
    // changes.
    RectTransform& bar =
        UiBuilder::BottomBand(slide.gameObject(), "ToolPanel", kBarHeight, -kBarHeight - kFrame);
    UiBuilder::Solid(bar, ui.palette().header).raycastTarget = false;
    const auto [previous, next] = PageButtons(ui, bar.gameObject());
    deck.PreviousSlideButtonWorld = previous;
    deck.NextSlideButtonWorld = next;

    // One text button, two icon buttons and three gaps. The offsets below use two gaps between the
    // buttons; the third remains as the margin at the bar's right end.
    constexpr float kControlsWidth = kTextButtonWidth + 2 * Spacing::kIconButton + 3 * Spacing::kSmall;
    RectTransform& controls = UiBuilder::Stretched(bar.gameObject(), "Controls");
    // Pinned to the bar's right edge at full height, so the controls keep their distance from that
    // edge when the bar's width changes with the slide.
    controls.SetAnchors({1, 0}, {1, 1});
    controls.SetPivot({1, 0.5f});
    controls.SetSizeDelta({kControlsWidth, 0});
    controls.SetAnchoredPosition({0, 0});
    engine::Button& edit = TextButton(ui, controls.gameObject(), "EditButton", "Edit", ButtonRole::Secondary,
                                      0, kTextButtonWidth);
    edit.onClick.AddListener({&deck, &SlideDeckManager::EditButton});
    deck.editButton = edit.gameObject();
    engine::Button& maximize = IconButtonAt(ui, controls.gameObject(), "MaximizeButton", Icon::OpenInNew,
                                            kTextButtonWidth + Spacing::kSmall);
    maximize.onClick.AddListener({&deck, &SlideDeckManager::SwapSpace});
    deck.MaximizeButton = maximize.gameObject();
    engine::Button& close = IconButtonAt(ui, controls.gameObject(), "CloseButton", Icon::Close,
                                         kTextButtonWidth + Spacing::kIconButton + 2 * Spacing::kSmall);
    close.onClick.AddListener({&deck, &SlideDeckManager::CloseClicked});
    deck.CloseButton = close.gameObject();
    bar.gameObject().SetActive(false);
    deck.SlideToolPanelWorld = bar.gameObject();
}

void BuildWorldSet(const UiBuilder& ui, SceneObject& root, SlideDeckManager& deck, engine::Canvas& canvas) {
    RectTransform& parent = UiBuilder::Stretched(root, "SlideDeckParent");
    deck.slideDeckParentPanel = parent.gameObject();
    RectTransform& panel = UiBuilder::Stretched(parent.gameObject(), "SlideDeckPanelWorld");
    RectTransform& slide = CentredRect(panel.gameObject(), "SlideRect", kInitialSlide);
    SlideParts parts = SlideContents(ui, slide);
    deck.SlideHolderWorld = parts.holder;
    deck.SliderRendererWorld = parts.renderer;
    deck.SlideAnnotationHolderWorld = parts.hotspots;
    deck.VideoHolderWorld = parts.video;
    deck.SlideDeckTranform = slide;
    // From here on the order of the calls is the drawing order within the slide: tool panel,
    // annotation display, edit mode and finally the confirmation, whose scrim has to cover all of
    // them.
    WorldToolPanel(ui, slide, deck);
    AnnotationDisplay(ui, slide, deck);
    EditMode(ui, root, slide, deck, canvas);
    deck.m_SliderClosePopupPanel = Confirmation(ui, slide.gameObject(), "SliderClosePopup",
                                                {&deck, &SlideDeckManager::SliderYesButtonClick},
                                                {&deck, &SlideDeckManager::SliderNoButtonClick});
    panel.gameObject().SetActive(false);
    deck.m_SlideDeckPanelWorld = panel.gameObject();

    // The loading panel is a sibling of the slide deck's parent, so the indicator can show while
    // the slide panel is still off. It stays active itself; only the card inside is hidden. Being
    // created after the edit mode's markers, it would draw over them, hence the reordering below.
    RectTransform& loading = UiBuilder::Stretched(root, "LoadingScreenPanel");
    deck.LoadScreenWorld = LoadingIndicator(ui, loading.gameObject());
    deck.loadingScreenPanel = loading.gameObject();
    // The cursor markers draw over everything of the panel.
    deck.moveResizePanel->GetComponent<MovePanel>()->mouseCursor->gameObject().SetAsLastSibling();
    deck.moveResizePanel->GetComponent<MovePanel>()->mouseCursorMobile->gameObject().SetAsLastSibling();
}

void BuildScreenSet(engine::Scene& scene, SlideDeckManager& deck) {
    // Any device type other than iPad gets the phone style.
    const bool tablet = XRUtility::GetDeviceType() == DeviceType::iPad;
    const UiBuilder ui(Style::For(tablet ? FormFactor::Tablet : FormFactor::Phone));
    engine::Canvas& canvas = ui.Canvas(scene, "SlideDeckScreen", kScreenSortingOrder);
    RectTransform& root = ui.ScreenPanel(canvas.gameObject(), "MobileSlideDeck");
    RectTransform& panel = UiBuilder::Stretched(root.gameObject(), "SlideDeckPanelScreen");
    HeaderParts header = ui.Header(panel.gameObject(), "Slides", HeaderAction::Close);
    header.action->onClick.AddListener({&deck, &SlideDeckManager::TabCloseClicked});
    RectTransform& backSlot = ui.HeaderSlot(header.bar, "BackSlot", true);
    ui.IconButton(backSlot.gameObject(), "BackToSpace", Icon::Back)
        .button.onClick.AddListener({&deck, &SlideDeckManager::ScreenSpaceSlideClose});

    // The bottom and top insets add the tool bar's and the header's height to the margin, which
    // keeps the slide's area clear of both bars.
    RectTransform& area =
        Inset(panel.gameObject(), "SlidesRect", Spacing::kMedium, kBarHeight + Spacing::kMedium,
              Spacing::kMedium, Spacing::kHeaderHeight + Spacing::kMedium);
    RectTransform& slide = CentredRect(area.gameObject(), "SlideRect", kInitialSlide);
    SlideParts parts = SlideContents(ui, slide);
    deck.SlideHolderScreen = parts.holder;
    deck.SliderRendererScreen = parts.renderer;
    deck.SlideAnnotationHolderScreen = parts.hotspots;
    deck.VideoHolderScreen = parts.video;
    deck.SlideDeckTranformScreen = slide;
    // The deck gets the area besides the slide rectangle: the first is the space available, the
    // second the slide to be fitted into it.
    deck.slidesRectTransform = area;

    RectTransform& bar = UiBuilder::BottomBand(panel.gameObject(), "ToolPanel", kBarHeight);
    UiBuilder::Solid(bar, ui.palette().header).raycastTarget = false;
    RectTransform& row = CentredRect(bar.gameObject(), "PageButtons", {kPageButtonsWidth, kBarHeight});
    const auto [previous, next] = PageButtons(ui, row.gameObject());
    deck.PreviousSlideButtonScreen = previous;
    deck.NextSlideButtonScreen = next;
    bar.gameObject().SetActive(false);
    deck.SlideToolPanelScreen = bar.gameObject();
    // Unlike in the world set, this indicator is a child of the slide panel and can only be seen
    // while that panel is active. The confirmation is created after it and so covers it.
    deck.LoadScreenScreen = LoadingIndicator(ui, panel.gameObject());
    deck.m_TabClosePopupPanel =
        Confirmation(ui, panel.gameObject(), "TabClosePopup", {&deck, &SlideDeckManager::TabYesButtonClick},
                     {&deck, &SlideDeckManager::TabNoButtonClick});
    deck.m_SlideDeckPanelScreen = panel.gameObject();
    // Panel and root are switched off separately, so both have to be activated before anything of
    // the screen set appears.
    panel.gameObject().SetActive(false);
    root.gameObject().SetActive(false);
    deck.mobileSlideDeck = root.gameObject();
}

}  // namespace

SlideDeckManager& BuildSlideDeck(engine::Scene& scene) {
    // The world panel takes the tablet style on every device; only the screen set chooses its
    // style by device type.
    const UiBuilder ui(Style::For(FormFactor::Tablet));
    SceneObject& root = scene.CreateObject("SlideDeck");
    root.transform().SetLocalScale(Vector3(kDeckScale));
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    RectTransform::Of(root).SetSizeDelta(kDeckCanvas);
    root.AddComponent<engine::GraphicRaycaster>();
    auto& video = root.AddComponent<engine::StreamVideoPlayer>();
    auto& deck = root.AddComponent<SlideDeckManager>();
    deck.hotspotTemplate = HotspotTemplate(ui);
    // Has to run before the two steps below: it fills VideoHolderWorld, which the next line
    // dereferences, and creates the children that the layer is applied to.
    BuildWorldSet(ui, root, deck, canvas);
    // The video holder was switched off by SlideContents, so the search has to include inactive
    // objects to find the picture in it.
    video.targetImage = deck.VideoHolderWorld->GetComponentInChildren<engine::RawImage>(true);
    // A negative index means the project defines no layer of that name; the objects then keep the
    // layer they have.
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        CustomExtensions::SetLayerRecursively(&root, layer);
    BuildScreenSet(scene, deck);
    return deck;
}

}  // namespace velmora::app
