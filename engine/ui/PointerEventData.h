#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

enum class PointerButton { Left, Right, Middle };

// Everything a pointer handler is told about one pointer (the mouse or a finger): where it is,
// where it went down, what it entered, pressed and drags.
struct PointerEventData {
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    Vector2 scrollDelta{0.0f};

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    Ref<SceneObject> pointerEnter;     // the object the pointer is over
    Ref<SceneObject> pointerPress;     // the object that took the press
    Ref<SceneObject> rawPointerPress;  // the object under the pointer at the press
    Ref<SceneObject> pointerDrag;      // the object that takes the drag
    Ref<SceneObject> lastPress;
    std::vector<Ref<SceneObject>> hovered;  // pointerEnter and its ancestors that were entered

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;
    bool used = false;

    void Use() { used = true; }
    const Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera(); }
    const Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera(); }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
