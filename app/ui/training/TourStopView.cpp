/*
 * Builds the tours' world-space objects once and hands them over through references.
 * BuildTourPanels creates a controller and an inactive panel root at once, while the stop panel
 * and its annotations stay templates: a name and a lambda that fills the root object it is given.
 * The stop template's lambda creates the annotation templates in turn and stores them in its
 * TourStopUI. The lambdas hold their own copy of the UiBuilder, because they can run after the
 * local one in BuildTourPanels is gone.
 */
#include "app/ui/training/TourStopView.h"

#include <string>

#include "core/extensions/CustomExtensions.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "training/tours/TourAnnotation.h"
#include "training/tours/TourStopPoint.h"
#include "training/tours/TourStopUI.h"
#include "training/tours/TourUIController.h"
#include "ui/menus/WorldspaceUI.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

inline constexpr int kStopTriggerLayer = 15;

// Canvas units: 2 mm a unit, like the training panel, so a marker reads from a few metres.
constexpr float kUnitsPerMetre = 500.0f;
// Outer sizes: the outline image fills the whole rectangle and the face is inset by
// Spacing::kOutline, which leaves the outline visible as a rim.
constexpr Vector2 kMarker{Spacing::Units(10), Spacing::Units(10)};
constexpr Vector2 kMediaCard{Spacing::Units(24), Spacing::Units(16)};
constexpr float kMarkerGlyph = TypeScale::kIconLarge;

// Moves the object and the children it has at this moment, so each template calls it last, after
// its parts exist. A negative index means that the layer name is not defined; the objects then
// keep the layer they have.
void OnUiLayer(SceneObject& object) {
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        CustomExtensions::SetLayerRecursively(&object, layer);
}

// A square outlined card with one glyph in the middle: the text and arrow markers.
engine::Prefab GlyphMarker(const UiBuilder& ui, const std::string& name, Icon icon) {
    return {name, [ui, icon](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                rect.SetSizeDelta(kMarker);
                UiBuilder::Solid(rect, ui.palette().outline);
                RectTransform& face = UiBuilder::Stretched(root, "Face", Vector2(Spacing::kOutline));
                UiBuilder::Solid(face, ui.palette().buttonFace);
                engine::Text& glyph = ui.IconGlyph(face.gameObject(), "Glyph", icon, kMarkerGlyph);
                glyph.color = ui.palette().nextButtonText;
                glyph.raycastTarget = false;
                // The thumbnail and loading label of this annotation stay unset, unlike those of a
                // media card.
                root.AddComponent<TourAnnotation>();
                OnUiLayer(root);
            }};
}

// A card with the thumbnail over its face, the "Loading" label while the files arrive, and for a
// video a play glyph over the picture.
engine::Prefab MediaCard(const UiBuilder& ui, const std::string& name, bool video) {
    return {name, [ui, video](SceneObject& root) {
                RectTransform& rect = RectTransform::Of(root);
                rect.SetSizeDelta(kMediaCard);
                UiBuilder::Solid(rect, ui.palette().outline);
                RectTransform& face = UiBuilder::Stretched(root, "Face", Vector2(Spacing::kOutline));
                UiBuilder::Solid(face, ui.palette().surface);
                RectTransform& picture =
                    UiBuilder::Stretched(face.gameObject(), "Thumbnail", Vector2(Spacing::kTight));
                auto& thumbnail = picture.gameObject().AddComponent<engine::Image>();
                // Pictures of other proportions are fitted into the card instead of being
                // stretched to it.
                thumbnail.preserveAspect = true;
                thumbnail.raycastTarget = false;
                engine::Text& loading = UiBuilder::Label(face.gameObject(), "LoadingText",
                                                         TourAnnotation::kLoading, TypeScale::kHeading,
                                                         ui.palette().textDisabled, TextAnchor::MiddleCenter);
                // Hidden at first but still reachable, since the annotation below keeps a
                // reference to the label.
                loading.gameObject().SetActive(false);
                if (video) {
                    engine::Text& play =
                        ui.IconGlyph(face.gameObject(), "PlayGlyph", Icon::Play, kMarkerGlyph);
                    play.color = ui.palette().nextButtonText;
                    play.raycastTarget = false;
                }
                auto& annotation = root.AddComponent<TourAnnotation>();
                annotation.thumbnailImage = thumbnail;
                annotation.loadingText = loading;
                OnUiLayer(root);
            }};
}

engine::Prefab StopPanelTemplate(const UiBuilder& ui) {
    return {"TourStopUI", [ui](SceneObject& root) {
                // The scale is 1 / 500 = 0.002, so a rectangle 500 units wide is one metre wide in
                // the world.
                root.transform().SetLocalScale(Vector3(1.0f / kUnitsPerMetre));
                auto& canvas = root.AddComponent<engine::Canvas>();
                canvas.renderMode = engine::RenderMode::WorldSpace;
                RectTransform::Of(root).SetSizeDelta(kMediaCard);
                // The markers take their parts' poses, which may turn their backs to the viewer.
                root.AddComponent<engine::GraphicRaycaster>().ignoreReversedGraphics = false;
                auto& stop = root.AddComponent<TourStopUI>();
                // These five are separate templates, not children of this canvas, so the layer
                // call at the end does not reach them; each sets the layer on its own root.
                stop.annotationTextPrefab = GlyphMarker(ui, "TextAnnotation", Icon::Info);
                stop.annotationImagePrefab = MediaCard(ui, "ImageAnnotation", false);
                stop.annotationVideoPrefab = MediaCard(ui, "VideoAnnotation", true);
                stop.annotationLeftArrowPrefab = GlyphMarker(ui, "LeftArrowAnnotation", Icon::ChevronLeft);
                stop.annotationRightArrowPrefab = GlyphMarker(ui, "RightArrowAnnotation", Icon::ChevronRight);
                OnUiLayer(root);
            }};
}

}  // namespace

void BuildTourPanels(SceneObject& worldSpaceUI, WorldspaceUI& world) {
    // From here on a lookup by TourStopPoint's layer name has an index to find, so this must run
    // before a stop looks the layer up.
    engine::Layers::Define(kStopTriggerLayer, TourStopPoint::kStopTriggerLayerName);
    const UiBuilder ui(Style::For(FormFactor::Tablet));
    // The controller sits on the holder and not on the root it shows and hides; on the root, it
    // would be switched off together with the panel.
    SceneObject& holder = worldSpaceUI.CreateChild("TourUIController");
    SceneObject& root = holder.CreateChild("TourPanelRoot");
    root.SetActive(false);  // shown by the first free-look or AR camera
    auto& controller = holder.AddComponent<TourUIController>();
    controller.tourPanelRoot = root;
    controller.tourStopUIPrefab = StopPanelTemplate(ui);
    world.tourUIController = controller;
}

}  // namespace velmora::app
