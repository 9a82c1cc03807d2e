#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class SceneObject;

enum class RectAxis { Horizontal = 0, Vertical = 1 };
enum class RectEdge { Left, Right, Top, Bottom };

// The 2D placement of a UI object inside its parent's rectangle: anchors (fractions of the parent
// rectangle), a pivot (fraction of the own rectangle), the pivot's position relative to the
// anchors' reference point, and the size beyond the anchors' span. The object's Transform carries
// the result as its local position (x and y; z is left alone); a local position written directly
// to the Transform afterwards is taken back as the anchored position on the next read. A new
// RectTransform starts on its anchors (anchored position zero).
class RectTransform : public Component {
public:
    // Gets the object's RectTransform, adding one when it has none.
    static RectTransform& Of(SceneObject& object);
    // A new child object of parent with a RectTransform of the given size (anchors at the centre).
    static RectTransform& Create(SceneObject& parent, std::string name,
                                 const Vector2& size = {100.0f, 100.0f});

    const Vector2& anchorMin() const { return layout_.anchorMin; }
    const Vector2& anchorMax() const { return layout_.anchorMax; }
    const Vector2& pivot() const { return layout_.pivot; }
    const Vector2& sizeDelta() const { return layout_.sizeDelta; }
    Vector2 anchoredPosition() const;
    Vector2 offsetMin() const { return anchoredPosition() - layout_.sizeDelta * layout_.pivot; }
    Vector2 offsetMax() const {
        return anchoredPosition() + layout_.sizeDelta * (Vector2(1.0f) - layout_.pivot);
    }

    void SetAnchorMin(const Vector2& value);
    void SetAnchorMax(const Vector2& value);
    void SetAnchors(const Vector2& min, const Vector2& max);
    // Keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(const Vector2& value);
    void SetAnchoredPosition(const Vector2& value);
    void SetSizeDelta(const Vector2& value);
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);
    // Stretches over the whole parent with the given insets (left/bottom and right/top).
    void Stretch(const Vector2& offsetMin = {0.0f, 0.0f}, const Vector2& offsetMax = {0.0f, 0.0f});

    // The rectangle in local space, relative to the pivot.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors the axis to one parent edge, inset from it, with the given size.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    RectTransform* parentRect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the rectangle in the local space of the root canvas (or of the
    // top-most RectTransform when there is no canvas).
    Rect CanvasRect() const;

    // Screen point to a point in this rectangle's local plane. Without a camera the screen is the
    // world (screen-space canvases); with one, the camera's ray meets the rectangle's plane. False
    // when the ray misses the plane.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, const Camera* camera, Vector2& local) const;
    bool ScreenPointToWorldPoint(const Vector2& screenPoint, const Camera* camera, Vector3& world) const;
    bool ContainsScreenPoint(const Vector2& screenPoint, const Camera* camera) const;

    // Writes the anchored layout to the Transforms of this object and its descendants.
    void Refresh();

private:
    struct Layout {
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 sizeDelta{100.0f, 100.0f};
        Vector2 anchoredPosition{0.0f, 0.0f};
        friend bool operator==(const Layout&, const Layout&) = default;
    };

    Vector2 ParentSize() const;
    Rect ParentRect() const;
    Vector2 AnchorReference(const Layout& layout) const;
    // Takes a local position written straight to the Transform as the new anchored position.
    void Adopt() const;
    void AdoptChildren();
    void Apply();
    template <typename Change>
    void Modify(Change&& change);

    // The parent's RectTransform and the own rectangle, as of the scene's revision: layouts read
    // them for every child of every group, and both depend on the whole chain up to the root.
    struct Derived {
        std::uint64_t revision = std::numeric_limits<std::uint64_t>::max();
        RectTransform* parent = nullptr;
        Rect rect;
    };
    const Derived& Current() const;

    mutable Layout layout_;
    mutable Vector2 written_{0.0f, 0.0f};
    mutable bool applied_ = false;
    mutable Derived derived_;
};

}  // namespace engine
