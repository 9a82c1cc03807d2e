/*
 * Defines the five object templates with which a slide deck shows 3D-model slides: the world-space
 * canvas with its page buttons, the annotation marker, and the image, text and video pop-ups. Each
 * helper returns an engine::Prefab, a name paired with a function that fills in a root object, so
 * making the templates puts nothing in the scene. These functions hold their own copy of the
 * UiBuilder instead of the caller's reference. BuildModelSlideTemplates stores the results in the
 * deck and has to run before the deck uses them.
 */
#include "app/ui/training/ModelSlideView.h"

#include <string>

#include "core/extensions/CustomExtensions.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/video/StreamVideoPlayer.h"
#include "training/slides/ModelAnnotation.h"
#include "training/slides/MoveSlide.h"
#include "training/slides/SlideDeckManager.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

// Half a millimetre a canvas unit: the model slides stand on a table, seen from a metre or two.
constexpr float kUnitsPerMetre = 2000.0f;
constexpr Vector2 kCanvasSize{Spacing::Units(150), Spacing::Units(150)};
// Three buttons, the two gaps between them and the padding at both ends, which makes four small
// spacings. Another button needs one more of each.
constexpr float kButtonPanelWidth = 3 * Spacing::kIconButton + 4 * Spacing::kSmall;
constexpr float kButtonPanelHeight = Spacing::kIconButton + 2 * Spacing::kSmall;
// A marker 3.2 cm across: a finger-sized target on a table-top model seen from a step away.
constexpr float kMarker = Spacing::Units(8);
constexpr float kPopupWidth = static_cast<float>(ModelAnnotation::IMG_WIDTH);
constexpr Vector2 kImagePopup{kPopupWidth, kPopupWidth / 2.0f};
constexpr Vector2 kTextPopup{kPopupWidth, Spacing::Units(14)};
// 16:9, so a width of 600 units gives a height of 337.5.
constexpr Vector2 kVideoPopup{kPopupWidth, kPopupWidth * 9.0f / 16.0f};

// Moves the object and its current descendants to the UI layer. Children added afterwards are not
// covered, so the templates call it last. A negative index means the layer name is unknown, and
// the layers then stay as they were.
void OnUiLayer(SceneObject& object) {
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        CustomExtensions::SetLayerRecursively(&object, layer);
}

// The close button in the top-right corner of a pop-up.
void CornerCloseButton(const UiBuilder& ui, SceneObject& popup) {
    RectTransform& slot =
        RectTransform::Create(popup, "CloseSlot", {Spacing::kIconButton, Spacing::kIconButton});
    // Anchors and pivot share the top-right corner, so the position below is the offset between
    // the two corners: negative x goes left and negative y goes down, into the pop-up.
    slot.SetAnchors({1, 1}, {1, 1});
    slot.SetPivot({1, 1});
    slot.SetAnchoredPosition({-Spacing::kSmall, -Spacing::kSmall});
    UiBuilder::Solid(slot, ui.palette().surface);
    ui.IconButton(slot.gameObject(), "Close", Icon::Close);
}

void PageButton(const UiBuilder& ui, SceneObject& panel, const std::string& name,
                PageSlideDirection direction) {
    const Icon icon = direction == PageSlideDirection::SLIDE_LEFT ? Icon::ChevronLeft : Icon::ChevronRight;
    ButtonParts button = ui.IconButton(panel, name, icon);
    // The direction travels with the button in its own MoveSlide, so the panel needs no separate
    // record of which button turns which way.
    button.rect.gameObject().AddComponent<MoveSlide>().SlideDirection = direction;
}

engine::Prefab CanvasTemplate(const UiBuilder& ui) {
    return {"ModelSlideCanvas", [ui](SceneObject& root) {
                // 1 / 2000 = 0.0005, so the layout below can keep using ordinary UI sizes while
                // the canvas stays table-top small.
                root.transform().SetLocalScale(Vector3(1.0f / kUnitsPerMetre));
                auto& canvas = root.AddComponent<engine::Canvas>();
                canvas.renderMode = engine::RenderMode::WorldSpace;
                RectTransform::Of(root).SetSizeDelta(kCanvasSize);
                // Without a raycaster the canvas would draw its buttons, but pointer events would
                // not reach them.
                root.AddComponent<engine::GraphicRaycaster>();
                // The first child: previous, next and close, in this order.
                RectTransform& panel =
                    RectTransform::Create(root, "ButtonPanel", {kButtonPanelWidth, kButtonPanelHeight});
                UiBuilder::Solid(panel, ui.palette().surface);
                auto& row = ui.Row(panel, Spacing::kSmall);
                // The same spacing that kButtonPanelWidth and kButtonPanelHeight count on; change
                // them together or the buttons no longer fit the panel exactly.
                row.padding = {Spacing::kSmall, Spacing::kSmall, Spacing::kSmall, Spacing::kSmall};
                PageButton(ui, panel.gameObject(), "PreviousSlide", PageSlideDirection::SLIDE_LEFT);
                PageButton(ui, panel.gameObject(), "NextSlide", PageSlideDirection::SLIDE_RIGHT);
                ui.IconButton(panel.gameObject(), "CloseTraining", Icon::Close, ButtonRole::Danger);
                OnUiLayer(root);
            }};
}

engine::Prefab AnnotationButtonTemplate(const UiBuilder& ui) {
    return {"ModelAnnotationButton", [ui](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                rect.SetSizeDelta({kMarker, kMarker});
                UiBuilder::Solid(rect, ui.palette().loading);
                engine::Text& glyph = ui.IconGlyph(root, "Glyph", Icon::Info);
                glyph.color = ui.palette().nextButtonText;
                // The glyph lets rays through, so the marker's own graphic beneath it takes the
                // tap.
                glyph.raycastTarget = false;
                OnUiLayer(root);
            }};
}

engine::Prefab ImagePopupTemplate(const UiBuilder& ui) {
    return {"ImageAnnotation", [ui](SceneObject& root) {
                RectTransform::Of(root).SetSizeDelta(kImagePopup);
                root.AddComponent<engine::RawImage>();
                CornerCloseButton(ui, root);
                OnUiLayer(root);
            }};
}

engine::Prefab TextPopupTemplate(const UiBuilder& ui) {
    return {
        "TextAnnotation", [ui](SceneObject& root) {
            RectTransform& rect = RectTransform::Of(root);
            rect.SetSizeDelta(kTextPopup);
            UiBuilder::Solid(rect, ui.palette().surface);
            RectTransform& body = UiBuilder::Stretched(root, "Body", {Spacing::kMedium, Spacing::kMedium});
            engine::Text& text =
                ui.Text(body.gameObject(), "Text", "", TextRole::Body, TextAnchor::MiddleLeft);
            text.raycastTarget = false;
            OnUiLayer(root);
        }};
}

engine::Prefab VideoPopupTemplate(const UiBuilder& ui) {
    return {"VideoAnnotation", [ui](SceneObject& root) {
                RectTransform::Of(root).SetSizeDelta(kVideoPopup);
                auto& picture = root.AddComponent<engine::RawImage>();
                // The player draws into the raw image on the same object, so that image has to be
                // added first.
                root.AddComponent<engine::StreamVideoPlayer>().targetImage = &picture;
                CornerCloseButton(ui, root);
                OnUiLayer(root);
            }};
}

}  // namespace

void BuildModelSlideTemplates(const UiBuilder& ui, SlideDeckManager& deck) {
    deck.m_CanvasTemplate = CanvasTemplate(ui);
    deck.m_AnnotationButtonTemplate = AnnotationButtonTemplate(ui);
    deck.m_ImageAnnotationTemplate = ImagePopupTemplate(ui);
    deck.m_TextAnnotationTemplate = TextPopupTemplate(ui);
    deck.m_VideoAnnotationTemplate = VideoPopupTemplate(ui);
}

}  // namespace velmora::app
