#include "app/ui/viewers/HoverView.h"

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereMesh.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "stage/presentation/Billboard.h"
#include "stage/presentation/ViewDistanceScaler.h"
#include "ui/style/Shapes.h"
#include "ui/style/Spacing.h"
#include "ui/style/UiBuilder.h"
#include "viewers/hover/AnnotationButtonController.h"
#include "viewers/hover/AnnotationManager.h"
#include "viewers/hover/AnnotationPlayer.h"
#include "viewers/hover/DeactivateOnStateEnter.h"

namespace velmora::app {
namespace {

using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr float kLabelUnitsPerMetre = 800.0f;
// Labels keep the size on screen they have at this distance, where a canvas unit is about a
// pixel of the window, so their type reads as the shell's at any distance.
constexpr float kLabelViewDistance = 0.8f;
constexpr Vector2 kLabelSize{Spacing::kUnit * 36, Spacing::kUnit * 7};
constexpr Vector2 kSubLabelSize{Spacing::kUnit * 20, Spacing::kUnit * 4};
constexpr float kToggleSize = Spacing::kUnit * 5;
// The label is a callout: its card stands this far above its anchor on a stem, clear of the
// sub-labels of what pokes out of its part. A sub-label sits on its own anchor, over the labels.
constexpr float kCalloutGap = Spacing::kUnit * 8;
constexpr float kStemWidth = Spacing::kUnit * 0.25f;
constexpr int kSubLabelSortingOrder = 1;
// A point's marker at kLabelViewDistance; it keeps that size on screen. Its collider stays as is.
constexpr float kPointRadius = 0.012f;
constexpr float kPointHitSize = 0.1f;
constexpr float kPopSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.2f;
// After the see-through surfaces and the walk-through's panorama; the markers over the highlights.
constexpr int kHighlightQueue = engine::Material::kOverlayQueue;
constexpr int kMarkerQueue = kHighlightQueue + 1;
constexpr const char* kOpenState = "Open";
constexpr const char* kClosingState = "Closing";
// The node the label's animator scales: the label itself keeps the scale that undoes its part's.
constexpr const char* kPopNode = "Pop";

engine::AnimationClipPtr ScaleClip(const char* name, float from, float to, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->duration = seconds;
    engine::AnimationChannel channel;
    channel.targetPath = kPopNode;
    channel.property = engine::AnimationProperty::Scale;
    channel.times = {0.0f, seconds};
    channel.vectors = {Vector3(from), Vector3(to)};
    clip->channels.push_back(std::move(channel));
    return clip;
}

// Opening pops the label in; "Deactivate" shrinks it away, and the closed state hands it back.
void AddLabelAnimator(SceneObject& label) {
    auto& animator = label.AddComponent<engine::Animator>();
    animator.AddState(kOpenState, ScaleClip(kOpenState, 0.6f, 1.0f, kPopSeconds));
    animator.AddState(kClosingState, ScaleClip(kClosingState, 1.0f, 0.0f, kShrinkSeconds));
    animator.AddState(DeactivateOnStateEnter::kClosedState, nullptr);
    animator.AddParameter(AnnotationManager::ANIM_PARAM_DEACTIVATE, engine::AnimatorParameterType::Trigger);
    engine::AnimatorTransition close;
    close.to = kClosingState;
    close.conditions.push_back({.parameter = AnnotationManager::ANIM_PARAM_DEACTIVATE});
    animator.AddTransition(close);
    engine::AnimatorTransition closed;
    closed.from = kClosingState;
    closed.to = DeactivateOnStateEnter::kClosedState;
    closed.hasExitTime = true;
    animator.AddTransition(closed);
    label.AddComponent<DeactivateOnStateEnter>().animator = animator;
}

// A world-space card under the object, `size` canvas units at kLabelUnitsPerMetre, standing on a
// stem of `gap` units above it (centred across), turned to the camera and scaled with its
// distance from it.
RectTransform& WorldCard(SceneObject& holder, const UiBuilder& ui, const Vector2& size, float gap,
                         int sortingOrder) {
    SceneObject& canvasObject = holder.CreateChild("Canvas");
    if (const int layer = engine::Layers::NameToLayer(UiBuilder::kUILayerName); layer >= 0)
        canvasObject.SetLayer(layer);
    canvasObject.transform().SetLocalScale(Vector3(1.0f / kLabelUnitsPerMetre));
    canvasObject.AddComponent<ViewDistanceScaler>().IntendedViewDistance = kLabelViewDistance;
    canvasObject.AddComponent<Billboard>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::RenderMode::WorldSpace;
    canvas.sortingOrder = sortingOrder;
    RectTransform& rect = RectTransform::Of(canvasObject);
    rect.SetSizeDelta(size);
    rect.SetPivot({0.5f, -gap / size.y});
    if (gap > 0.0f) {
        RectTransform& stem = UiBuilder::Stretched(canvasObject, "Stem");
        stem.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
        stem.SetPivot({0.5f, 1.0f});
        stem.SetSizeDelta({kStemWidth, gap});
        stem.SetAnchoredPosition({0.0f, 0.0f});
        UiBuilder::Solid(stem, ui.palette().surface).raycastTarget = false;
    }
    canvasObject.AddComponent<engine::GraphicRaycaster>();
    RectTransform& card = UiBuilder::Stretched(canvasObject, "Card");
    // Only the controls take the pointer: the world-space raycast orders the card's graphics by
    // their distance first, and the card lies in the toggle's plane.
    UiBuilder::Solid(card, ui.palette().surface).raycastTarget = false;
    RectTransform& outline = UiBuilder::Stretched(card.gameObject(), "Accent");
    outline.SetAnchorMin({0, 0});
    outline.SetAnchorMax({0, 1});
    outline.SetSizeDelta({Spacing::kUnit * 0.5f, 0});
    outline.SetAnchoredPosition({Spacing::kUnit * 0.25f, 0});
    UiBuilder::Solid(outline, ui.palette().outline).raycastTarget = false;
    return card;
}

engine::Prefab LabelTemplate(const UiBuilder& ui) {
    return {"AnnotationUI", [ui](SceneObject& label) {
                auto& player = label.AddComponent<AnnotationPlayer>();
                AddLabelAnimator(label);
                RectTransform& card = WorldCard(label.CreateChild(kPopNode), ui, kLabelSize, kCalloutGap, 0);
                engine::Text& title = ui.Text(card.gameObject(), "Title", "", TextRole::Heading);
                RectTransform& titleRect = RectTransform::Of(title.gameObject());
                titleRect.SetOffsetMin({Spacing::kUnit * 2, 0});
                titleRect.SetOffsetMax({-(kToggleSize + Spacing::kUnit * 2), 0});
                engine::Text& description = ui.Text(card.gameObject(), "Description", "", TextRole::Caption);
                description.gameObject().SetActive(false);  // hover labels carry no description
                RectTransform& slot = UiBuilder::Place(
                    card.gameObject(), "ExpandSlot", kLabelSize.x - kToggleSize - Spacing::kUnit,
                    (kLabelSize.y - kToggleSize) * 0.5f, kToggleSize, kToggleSize);
                const ButtonParts toggle = ui.IconButton(slot.gameObject(), "ExpandToggle", Icon::Layers);
                auto& expand = label.AddComponent<AnnotationButtonController>();
                expand.annotationPlayer = player;
                expand.imageIcon = toggle.face;
                expand.imageEnter = Shapes::Ring();
                expand.imageExit = nullptr;  // expanded: the face fills
                engine::Ref<AnnotationButtonController> handler(expand);
                toggle.button.onClick.AddListener([handler] {
                    if (handler)
                        handler->OnSelectEvent();
                });
                player.annotationTitle = title;
                player.annotationDescription = description;
            }};
}

// Markers and highlights stand out over everything, the walk-through's panorama included, as
// the labels do.
engine::MaterialPtr Overlay(const std::string& name, const std::string& shader, const engine::Color& color,
                            int queue) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->shader = shader;
    material->SetColor("_Color", color);
    material->renderQueue = queue;
    material->depthTest = false;
    return material;
}

engine::Prefab PointTemplate(const UiBuilder& ui) {
    // Seen from both sides: the marker is an inside-out sphere.
    const engine::MaterialPtr look =
        Overlay("SubAnnotationPoint", "Sprites/Default", ui.palette().outline, kMarkerQueue);
    return {"SubAnnotationPoint", [look](SceneObject& point) {
                point.transform().SetLocalPosition(Vector3(0.0f));
                // Its part's scale undone, so that the marker and its collider keep their size.
                if (const SceneObject* child = point.parent()) {
                    const Vector3 scale = glm::abs(child->transform().lossyScale());
                    point.transform().SetLocalScale(Vector3(1.0f) / glm::max(scale, Vector3(1e-6f)));
                }
                SceneObject& marker = point.CreateChild("Marker");
                auto& renderer = marker.AddComponent<engine::MeshRenderer>();
                renderer.SetMesh(engine::CreateInsideOutSphere(kPointRadius, 12, 8));
                renderer.materials = {look};
                marker.AddComponent<ViewDistanceScaler>().IntendedViewDistance = kLabelViewDistance;
                auto& collider = point.AddComponent<engine::BoxCollider>();
                collider.size = Vector3(kPointHitSize);
                point.AddComponent<AnnotationController>().isSubAnnotation = true;
            }};
}

}  // namespace

AnnotationManager& BuildHoverAnnotations(engine::Scene& scene) {
    const UiBuilder ui(Style::For(FormFactor::Tablet));
    SceneObject& root = scene.CreateObject("HoverAnnotations");
    root.SetActive(false);
    SceneObject& pool = root.CreateChild("AnnotationUIPool");
    SceneObject& holder = root.CreateChild("SubAnnotationHolder");
    SceneObject& subLabel = holder.CreateChild("SubAnnotationUI");
    RectTransform& card = WorldCard(subLabel, ui, kSubLabelSize, 0.0f, kSubLabelSortingOrder);
    engine::Text& subTitle =
        ui.Text(card.gameObject(), "Title", "", TextRole::Body, engine::TextAnchor::MiddleCenter);

    auto& manager = root.AddComponent<AnnotationManager>();
    manager.annotationUI = LabelTemplate(ui);
    manager.annotationUIPool = pool;
    manager.subAnnotationUI = subLabel;
    manager.subAnnotationTitle = subTitle;
    manager.subAnnotationPointTemplate = PointTemplate(ui);
    manager.highlightMaterial =
        Overlay("AnnotationHighlight", "Unlit/Texture", ui.palette().object, kHighlightQueue);
    root.SetActive(true);
    return manager;
}

}  // namespace velmora::app
