/*
 * Opens hover labels over parts, takes them back and runs their expansion into points. Activate
 * asks the open labels to close, and ActivateAnnotation then takes a label from the pool or makes
 * one, fills its player and hangs it above the part; DeactivateAnnotation returns it. Expansion
 * switches the registered parts off and puts points on the marked children, and
 * DestroySubAnnotationPoints reverses that together with the sub-label and the highlight. The
 * lists hold references that can go empty when their objects are destroyed, so they are checked
 * before use.
 */
#include "viewers/hover/AnnotationManager.h"

#include <algorithm>

#include "core/events/EventManager.h"
#include "core/extensions/CustomExtensions.h"
#include "core/state/VelmoraManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "stage/camera/CameraManager.h"
#include "stage/presentation/Billboard.h"
#include "viewers/hover/AnnotationPlayer.h"

namespace velmora {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The world box around the part's collider: a box collider's own corners, any other shape's
// renderers.
engine::Bounds ColliderWorldBounds(const SceneObject& part) {
    const auto* box = part.GetComponent<engine::BoxCollider>();
    if (!box)
        return CustomExtensions::CalculateBoundsWithChildren(part);
    const Vector3 half = box->size * 0.5f;
    engine::Bounds bounds;
    bool first = true;
    // All eight corners are transformed because under a rotation the local minimum and maximum
    // corners alone do not span the world box.
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose the signs: 5 (binary 101) gives +x, -y, +z, so 0 to 7
        // reach each corner once.
        const Vector3 local =
            box->center + Vector3(corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                  corner & 4 ? half.z : -half.z);
        const Vector3 world = part.transform().TransformPoint(local);
        const engine::Bounds point{world, Vector3(0.0f)};
        // Starting from the first corner keeps the initial value of bounds out of the result.
        if (first)
            bounds = point;
        else
            bounds.Encapsulate(point);
        first = false;
    }
    return bounds;
}

// Labels turn to the camera that shows the view now; labels made after the rig last listed its
// billboards would otherwise keep no target.
void FaceViewer(SceneObject& label) {
    const VelmoraManager* state = VelmoraManager::Instance();
    const CameraManager* rig = state ? state->cameraManager.Get() : nullptr;
    engine::Camera* camera = rig ? rig->currentActiveCamera.Get() : nullptr;
    if (auto* billboard = label.GetComponentInChildren<Billboard>(true); billboard && camera)
        billboard->SetTargetTransform(camera->transform());
}

// A label goes under its part keeping its world place and size, and takes the part's axes: a
// part scaled unevenly would skew a label turned against them (its card turns to the camera).
void AttachTo(SceneObject& label, SceneObject& part) {
    label.SetParent(&part, true);
    label.transform().SetLocalRotation(engine::IdentityRotation());
    FaceViewer(label);
}

// "Wing$SubAnnotation" gives "Wing"; a name without '$' comes back whole, and one that begins with
// '$' gives an empty string.
std::string NameBeforeMarker(const std::string& name) {
    return name.substr(0, name.find('$'));
}

}  // namespace

// ---- Lifecycle ----

void AnnotationManager::Awake() {
    if (SceneObject* sub = subAnnotationUI.Get()) {
        // Must be noted before ShowSubAnnotation first moves the sub-label under a child;
        // DestroySubAnnotationPoints returns it to this parent.
        subAnnotationUIInitialParent = sub->parent();
        sub->SetActive(false);
    }
    if (!annotationUI.build)
        return;
    for (int i = 0; i < kInitialPoolSize; ++i) {
        SceneObject& label = MakeLabel(annotationUIPool.Get());
        label.SetActive(false);
        allPooledAnnotations.push(label);
    }
}

void AnnotationManager::OnEnable() {
    Listen(true);
}

void AnnotationManager::OnDisable() {
    Listen(false);
}

// A member delegate does not keep its object alive: remove it before the object goes.
void AnnotationManager::Listen(bool on) {
    EventManager* hub = EventManager::Instance();
    if (!hub)
        return;
    hub->OnSpaceLoadComplete.Subscribe({this, &AnnotationManager::OnLoadSpace}, on);
    hub->BeforeLoadSpace.Subscribe({this, &AnnotationManager::TakeBackLabels}, on);
}

void AnnotationManager::OnLoadSpace(const SpaceAssetData&) {
    DestroySubAnnotationPoints();
}

// ---- Labels ----

SceneObject& AnnotationManager::MakeLabel(SceneObject* parent) {
    SceneObject& label = gameObject().scene().Instantiate(annotationUI, parent);
    // FinishAllAnnotations reaches the animator through the player, so a label whose player had
    // none would not get the closing trigger.
    if (auto* player = label.GetComponent<AnnotationPlayer>(); player && !player->animator)
        player->animator = label.GetComponent<engine::Animator>();
    return label;
}

SceneObject& AnnotationManager::TakeLabel() {
    // A pooled label may have been destroyed since it was pushed; such entries are thrown away
    // until a live one turns up or the pool is empty.
    while (!allPooledAnnotations.empty()) {
        engine::Ref<SceneObject> label = allPooledAnnotations.top();
        allPooledAnnotations.pop();
        if (label)
            return *label;
    }
    // No parent is needed, since ActivateAnnotation places the label and attaches it to the part.
    return MakeLabel(nullptr);
}

void AnnotationManager::Activate(SceneObject& target, AnnotationPosition position, const std::string& title,
                                 const std::string& description) {
    if (currentTarget.Get() == &target)
        return;
    FinishAllAnnotations();
    ActivateAnnotation(target, position, title, description);
}

void AnnotationManager::ActivateAnnotation(SceneObject& target, AnnotationPosition, const std::string& title,
                                           const std::string& description) {
    if (!annotationUI.build)
        return;
    currentTarget = target;
    SceneObject& label = TakeLabel();
    allActiveAnnotations.emplace_back(label);
    label.SetActive(true);
    if (auto* player = label.GetComponent<AnnotationPlayer>()) {
        player->SetTexts(title, description);
        player->SetTarget(&target);
    }
    const engine::Bounds bounds = ColliderWorldBounds(target);
    // Centred over the box and lifted above its top: centre (2, 1, 3) with top 1.5 gives (2, 1.75,
    // 3). This is a world position, so it is set before AttachTo, which keeps it while changing
    // the parent.
    label.transform().SetPosition(Vector3(bounds.center.x, bounds.max().y, bounds.center.z) +
                                  Vector3(0.0f, kLabelLift, 0.0f));
    AttachTo(label, target);
}

// Closing labels stay in allActiveAnnotations until DeactivateAnnotation removes them, so old and
// new labels can be listed together for a while.
void AnnotationManager::FinishAllAnnotations() {
    for (const engine::Ref<SceneObject>& label : allActiveAnnotations) {
        if (!label)
            continue;
        if (auto* player = label->GetComponent<AnnotationPlayer>(); player && player->animator)
            player->animator->SetTrigger(ANIM_PARAM_DEACTIVATE);
    }
}

void AnnotationManager::DeactivateAnnotation(SceneObject* target, SceneObject& label) {
    label.SetParent(annotationUIPool.Get(), true);
    label.transform().SetLocalPosition(Vector3(0.0f));
    label.SetActive(false);
    // A label of part A may come back after part B was opened; currentTarget is then B, the test
    // fails, and B stays current.
    if (target && currentTarget.Get() == target)
        currentTarget = nullptr;
    std::erase_if(allActiveAnnotations,
                  [&](const engine::Ref<SceneObject>& open) { return !open || open.Get() == &label; });
    // The label must not be in the pool already: a second push would let TakeLabel hand the same
    // object to two parts.
    allPooledAnnotations.push(label);
}

void AnnotationManager::TakeBackLabels() {
    DestroySubAnnotationPoints();
    // Walks a copy, because DeactivateAnnotation erases from allActiveAnnotations and would
    // invalidate the loop's iterators.
    const std::vector<engine::Ref<SceneObject>> open = allActiveAnnotations;
    for (const engine::Ref<SceneObject>& label : open) {
        if (!label)
            continue;
        const auto* player = label->GetComponent<AnnotationPlayer>();
        DeactivateAnnotation(player ? player->Target() : nullptr, *label);
    }
    allActiveAnnotations.clear();
    // Needed for labels without a player, which pass a null target and so leave currentTarget as
    // it was; a leftover value would make Activate ignore that part.
    currentTarget = nullptr;
}

// ---- Expansion ----

std::vector<SceneObject*> AnnotationManager::LiveParts() {
    // Dropping dead references first means the returned pointers are non-null, which
    // SetPartsHoverable relies on.
    std::erase_if(AllAnnotatedObjects, [](const engine::Ref<SceneObject>& part) { return !part; });
    std::vector<SceneObject*> parts;
    parts.reserve(AllAnnotatedObjects.size());
    for (const engine::Ref<SceneObject>& part : AllAnnotatedObjects)
        parts.push_back(part.Get());
    return parts;
}

void AnnotationManager::SetPartsHoverable(bool hoverable) {
    for (SceneObject* part : LiveParts()) {
        if (auto* collider = part->GetComponent<engine::Collider>())
            collider->SetEnabled(hoverable);
        if (auto* controller = part->GetComponent<AnnotationController>())
            controller->SetEnabled(hoverable);
    }
}

void AnnotationManager::ActivateSubAnnotationsPoints() {
    SetPartsHoverable(false);
    SceneObject* part = currentTarget.Get();
    if (!part || !subAnnotationPointTemplate.build)
        return;
    // The list is complete before any point is made. A point under "Wing$SubAnnotation" is named
    // "SubAnnotationWing$SubAnnotation", which contains the marker too and would match a later
    // search.
    const std::vector<SceneObject*> children = CustomExtensions::FindChildren(
        *part,
        [](const SceneObject& node) { return node.name().find(STR_SUB_ANNOTATION) != std::string::npos; });
    for (SceneObject* child : children) {
        if (child == part)
            continue;
        SceneObject& point = gameObject().scene().Instantiate(subAnnotationPointTemplate, child);
        point.SetActive(true);
        point.SetName("SubAnnotation" + child->name());
        allSubAnnotationPoints.emplace_back(point);
        if (auto* controller = point.GetComponent<AnnotationController>()) {
            if (controller->isSubAnnotation)
                controller->SetTarget(child);
            controller->annotationTitle = NameBeforeMarker(child->name());
            controller->annotationDescription.clear();
        }
    }
}

// Also runs when nothing is expanded, from OnLoadSpace and TakeBackLabels; with empty lists it
// still makes the parts hoverable and hides the sub-label.
void AnnotationManager::DestroySubAnnotationPoints() {
    SetPartsHoverable(true);
    ResetHighlightMaterials();
    // Lets the same child open the sub-label again after the next expansion, since
    // ShowSubAnnotation returns early for the current one.
    currentSubTarget = nullptr;
    if (SceneObject* sub = subAnnotationUI.Get()) {
        sub->SetParent(subAnnotationUIInitialParent.Get(), true);
        sub->SetActive(false);
    }
    for (const engine::Ref<SceneObject>& point : allSubAnnotationPoints) {
        if (point)
            gameObject().scene().Destroy(point.Get());
    }
    allSubAnnotationPoints.clear();
}

void AnnotationManager::ShowSubAnnotation(SceneObject& target, const std::string& title) {
    if (currentSubTarget.Get() == &target)
        return;
    SceneObject* sub = subAnnotationUI.Get();
    if (sub)
        sub->SetActive(false);
    // Must come before Highlight: if the new target shares a renderer with the old one, the
    // highlight materials would otherwise be saved as the originals.
    ResetHighlightMaterials();
    currentSubTarget = target;
    if (sub) {
        sub->SetActive(true);
        sub->transform().SetPosition(target.transform().position() + Vector3(0.0f, kSubLabelLift, 0.0f));
        AttachTo(*sub, target);
    }
    if (subAnnotationTitle)
        subAnnotationTitle->text = title;
    if (highlight)
        Highlight(target);
}

// Each material slot gets its own highlight material carrying that slot's texture, so a part of
// several materials keeps its look per slot.
void AnnotationManager::Highlight(SceneObject& target) {
    if (!highlightMaterial)
        return;
    for (engine::MeshRenderer* renderer : target.GetComponentsInChildren<engine::MeshRenderer>()) {
        // Saved before the loop below overwrites the slots; this copy of the list is what
        // ResetHighlightMaterials puts back.
        allSavedMaterials.push_back({renderer, renderer->materials});
        for (engine::MaterialPtr& slot : renderer->materials) {
            // A copy per slot, because setting the texture on highlightMaterial itself would
            // change it for all users. An empty slot gets a copy with a null texture.
            auto lit = std::make_shared<engine::Material>(*highlightMaterial);
            lit->SetTexture("_MainTex", slot ? slot->GetTexture("_MainTex") : nullptr);
            slot = std::move(lit);
        }
    }
}

void AnnotationManager::ResetHighlightMaterials() {
    for (SavedMaterials& saved : allSavedMaterials) {
        // Renderers destroyed in the meantime are skipped. The list is emptied afterwards, so a
        // second call changes nothing and the moved-out vectors are not used again.
        if (engine::MeshRenderer* renderer = saved.renderer.Get())
            renderer->materials = std::move(saved.materials);
    }
    allSavedMaterials.clear();
}

}  // namespace velmora
