/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a local Transform
 * position, and keeps both in step. Setters run through Modify, which takes in outside Transform
 * writes, swaps the stored layout, touches the scene's revision and rewrites the subtree.
 * Rectangle reads go through Current, a cache keyed by that revision and computed from the
 * parent's rectangle. Adopt recognises outside writes by comparing the Transform with written_, so
 * code here that sets the local position must record it there as well.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenRay.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* existing = object.GetComponent<RectTransform>())
        return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(SceneObject& parent, std::string name, const Vector2& size) {
    SceneObject& child = parent.CreateChild(std::move(name));
    RectTransform& rect = child.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
}

// Any change that can move a parent or a rectangle touches the scene's revision (the hierarchy in
// the scene, a stored layout in Modify), so a Derived filled at the current revision still holds.
const RectTransform::Derived& RectTransform::Current() const {
    const Scene& scene = gameObject().scene();
    if (derived_.revision == scene.revision())
        return derived_;
    SceneObject* parent = gameObject().parent();
    // Only the direct parent counts. If it has no RectTransform the parent size is zero, and the
    // own size is sizeDelta alone.
    derived_.parent = parent ? parent->GetComponent<RectTransform>() : nullptr;
    const Vector2 parentSize = derived_.parent ? derived_.parent->rect().size() : Vector2(0.0f);
    // In a parent 400 wide, anchors 0.25 to 0.75 and a sizeDelta of -20 give 400 * 0.5 - 20 = 180.
    // With the pivot at 0.5 the rectangle then starts at x = -90.
    const Vector2 size = parentSize * (layout_.anchorMax - layout_.anchorMin) + layout_.sizeDelta;
    derived_.rect = {-layout_.pivot.x * size.x, -layout_.pivot.y * size.y, size.x, size.y};
    derived_.revision = scene.revision();
    return derived_;
}

RectTransform* RectTransform::parentRect() const {
    return Current().parent;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Vector2 RectTransform::ParentSize() const {
    return ParentRect().size();
}

Rect RectTransform::rect() const {
    return Current().rect;
}

// The point of the parent rectangle from which the anchored position is measured: between the
// two anchors, at the fraction given by the pivot.
Vector2 RectTransform::AnchorReference(const Layout& layout) const {
    const Rect parent = ParentRect();
    // For a parent spanning -200 to 200, anchors 0.25 to 0.75 and a pivot of 0.5 give the fraction
    // 0.5, hence the reference x = 0.
    const Vector2 anchor = layout.anchorMin + (layout.anchorMax - layout.anchorMin) * layout.pivot;
    return parent.min() + parent.size() * anchor;
}

// Const because getters need it too; the layout fields it updates are mutable.
void RectTransform::Adopt() const {
    Transform& t = transform();
    const Vector3& local = t.localPosition();
    const Vector2 current(local.x, local.y);
    if (!applied_) {
        // A new RectTransform sits on its anchors, wherever the Transform stood before.
        applied_ = true;
        written_ = AnchorReference(layout_) + layout_.anchoredPosition;
        t.SetLocalPosition({written_, local.z});
        return;
    }
    // An exact comparison is intended: written_ holds the very value last stored, so any
    // difference is an outside write.
    if (current == written_)
        return;
    // The inverse of the sum in Apply. It uses the parent's present rectangle, so it has to run
    // before that rectangle changes.
    layout_.anchoredPosition = current - AnchorReference(layout_);
    written_ = current;
}

// Descends only through children that have a RectTransform, the same set of objects that Refresh
// rewrites.
void RectTransform::AdoptChildren() {
    SceneObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (auto* child = object.GetChild(i)->GetComponent<RectTransform>()) {
            child->Adopt();
            child->AdoptChildren();
        }
    }
}

// Adopting first keeps an outside write from being overwritten by the older anchored position.
void RectTransform::Apply() {
    Adopt();
    const Vector2 position = AnchorReference(layout_) + layout_.anchoredPosition;
    Vector3 local = transform().localPosition();
    local.x = position.x;
    local.y = position.y;
    transform().SetLocalPosition(local);
    // Without this the next Adopt would mistake our own write for an outside one.
    written_ = position;
}

void RectTransform::Refresh() {
    // This object comes before its children, whose positions are measured from its rectangle.
    Apply();
    SceneObject& object = gameObject();
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        if (auto* child = object.GetChild(i)->GetComponent<RectTransform>())
            child->Refresh();
    }
}

// Every change of the stored layout: direct Transform writes in the subtree are taken back first,
// measured against the old rectangles; then the new positions are written down the tree.
template <typename Change>
void RectTransform::Modify(Change&& change) {
    Adopt();
    Layout next = layout_;
    change(next);
    // An unchanged layout leaves the revision alone, so cached rectangles across the scene stay
    // valid.
    if (next == layout_)
        return;
    // Must precede the swap below: afterwards a child's direct write would be converted against
    // the new parent rectangle and yield a wrong anchored position.
    AdoptChildren();
    layout_ = next;
    // Invalidates the rectangles cached under the old layout; Refresh would otherwise place the
    // children by them.
    gameObject().scene().Touch();
    Refresh();
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt();
    return layout_.anchoredPosition;
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    Modify([&](Layout& l) { l.anchorMin = value; });
}

void RectTransform::SetAnchorMax(const Vector2& value) {
    Modify([&](Layout& l) { l.anchorMax = value; });
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    Modify([&](Layout& l) {
        l.anchorMin = min;
        l.anchorMax = max;
    });
}

void RectTransform::SetPivot(const Vector2& value) {
    Modify([&](Layout& l) { l.pivot = value; });
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Modify([&](Layout& l) { l.anchoredPosition = value; });
}

void RectTransform::SetSizeDelta(const Vector2& value) {
    Modify([&](Layout& l) { l.sizeDelta = value; });
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    Modify([&](Layout& l) {
        // Moves the lower-left edges while the upper-right ones stay. With size 100, pivot 0.5 and
        // position 0 the lower offset is -50; setting -30 gives offset 20, size 80 and position
        // 10, and the upper offset remains 10 + 40 = 50.
        const Vector2 offset = value - (l.anchoredPosition - l.sizeDelta * l.pivot);
        l.sizeDelta -= offset;
        l.anchoredPosition += offset * (Vector2(1.0f) - l.pivot);
    });
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Modify([&](Layout& l) {
        // The mirror case: the size grows by the offset and the position by its pivot share, which
        // keeps the lower-left edges in place.
        const Vector2 offset = value - (l.anchoredPosition + l.sizeDelta * (Vector2(1.0f) - l.pivot));
        l.sizeDelta += offset;
        l.anchoredPosition += offset * l.pivot;
    });
}

void RectTransform::Stretch(const Vector2& offsetMin, const Vector2& offsetMax) {
    Modify([&](Layout& l) {
        l.anchorMin = {0.0f, 0.0f};
        l.anchorMax = {1.0f, 1.0f};
        // With the anchors on the parent's corners the offsets are the edges' insets.
        l.sizeDelta = offsetMax - offsetMin;
        l.anchoredPosition = offsetMin + l.sizeDelta * l.pivot;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = static_cast<int>(axis);
    const float parentSize = ParentSize()[i];
    // Only the part beyond the anchors' span is stored. For a wanted size of 300 in a parent of
    // 400 with anchors 0.25 to 0.75, sizeDelta becomes 300 - 200 = 100.
    Modify([&](Layout& l) { l.sizeDelta[i] = size - parentSize * (l.anchorMax[i] - l.anchorMin[i]); });
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size) {
    const int i = (edge == RectEdge::Top || edge == RectEdge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    Modify([&](Layout& l) {
        const float anchor = fromEnd ? 1.0f : 0.0f;
        l.anchorMin[i] = anchor;
        l.anchorMax[i] = anchor;
        l.sizeDelta[i] = size;
        // The position is that of the pivot, not of the edge. From the right edge with inset 10,
        // size 40 and pivot 0.5 it is -10 - 20 = -30, which puts the rectangle's right side at
        // -10.
        l.anchoredPosition[i] = fromEnd ? -inset - size * (1.0f - l.pivot[i]) : inset + size * l.pivot[i];
    });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Places a RectTransform that was never applied on its anchors before the matrix is read.
    Adopt();
    const Rect r = rect();
    const Matrix4 toWorld = transform().localToWorldMatrix();
    auto world = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)); };
    return {world(r.xMin(), r.yMin()), world(r.xMin(), r.yMax()), world(r.xMax(), r.yMax()),
            world(r.xMax(), r.yMin())};
}

Rect RectTransform::CanvasRect() const {
    const RectTransform* root = this;
    if (const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true)) {
        root = &canvas->rootCanvas().rectTransform();
    } else {
        for (RectTransform* up = parentRect(); up; up = up->parentRect())
            root = up;
    }
    const Matrix4 toRoot = root->transform().worldToLocalMatrix();
    // Starting from inverted extremes lets the first corner set both bounds. All four corners are
    // needed because a rotated rectangle has its extremes at any of them.
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : GetWorldCorners()) {
        const Vector2 p(toRoot * Vector4(corner, 1.0f));
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    return Rect::FromMinMax(min, max);
}

bool RectTransform::ScreenPointToWorldPoint(const Vector2& screenPoint, const Camera* camera,
                                            Vector3& world) const {
    Adopt();
    const Ray ray = ScreenRay(screenPoint, camera);
    const Vector3 normal = transform().rotation() * kForward;
    const float facing = glm::dot(ray.direction, normal);
    // The ray runs almost parallel to the plane, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f)
        return false;
    // Distance along the ray to the plane through the pivot: the offset along the normal divided
    // by the ray's advance along it.
    const float distance = glm::dot(transform().position() - ray.origin, normal) / facing;
    // Screen-space canvases have no camera and so no "behind": only a camera ray must go forward.
    if (camera && distance < 0.0f)
        return false;
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, const Camera* camera,
                                            Vector2& local) const {
    Vector3 world;
    if (!ScreenPointToWorldPoint(screenPoint, camera, world))
        return false;
    local = Vector2(transform().InverseTransformPoint(world));
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, camera, local) && rect().Contains(local);
}

}  // namespace engine
