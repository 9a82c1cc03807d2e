#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Camera;
class Canvas;

// Base of everything a canvas draws. Its rectangle is its object's RectTransform; it takes
// pointer events while raycastTarget is set, whatever its colour's alpha. Only graphics that are
// active and enabled are drawn or hit.
class Graphic : public Component {
public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    // The nearest canvas above (or on) the object, null when there is none.
    Canvas* canvas() const;

    // This frame's quads, in the object's local space.
    virtual void AppendQuads(std::vector<DrawQuad2D>& quads) = 0;
    // Whether the screen point hits the graphic: inside its rectangle and inside every RectMask2D
    // above it.
    bool HitsScreenPoint(const Vector2& screenPoint, const Camera* camera) const;
};

// Clips the drawing and the pointer hits of the graphics below it to its own rectangle.
class RectMask2D : public Component {};

// The rectangle, in the local space of root, that the live RectMask2Ds above object leave
// visible; none when nothing clips.
std::optional<Rect> ClipRectFor(const SceneObject& object, const RectTransform& root);

}  // namespace engine
