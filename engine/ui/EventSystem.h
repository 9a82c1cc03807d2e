#pragma once

#include <map>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// One pointer event fed to the EventSystem: where the pointer is now and whether its (left)
// button or finger went down or up with this event. A finger leaves what it entered when it is
// lifted; the mouse stays over it.
struct PointerInput {
    int pointerId = PointerEventData::kMousePointerId;
    Vector2 position{0.0f};
    bool pressed = false;
    bool released = false;
    bool touch = false;
    Vector2 scrollDelta{0.0f};
};

// Routes pointer input to the objects under the pointer. Each event is raycast through every
// enabled raycaster (GraphicRaycaster on canvases, PhysicsRaycaster on cameras); the front-most
// hit is the current object. From there the EventSystem sends enter and exit as the pointer
// moves between objects (to the objects and their ancestors), down to the nearest handler up the
// hierarchy, up to the object that took the down, click when the release comes over the object
// that took the down, and begin drag, drag and end drag to the nearest drag handler once the
// pointer has moved pixelDragThreshold pixels (a drag that starts cancels the click).
//
// With readInput set, Update feeds the mouse of engine::Input each frame (the desktop's one
// pointer); tests may instead feed events through ProcessPointer, with readInput cleared so the
// idle mouse does not move the pointer they drive. The mouse also sends the IMouseHandler
// callbacks of the colliders under it, seen through the main camera, whatever UI is in front.
//
// With a head-mounted display the gaze is the pointer of the 3D buttons: SetGazeTarget and
// GazeClick send focus and click events, which the platform's gaze input (or a test) calls.
class EventSystem : public Singleton<EventSystem> {
public:
    int pixelDragThreshold = 10;
    bool readInput = true;
    // Two presses on one object within this many seconds count up the click count.
    float multiClickTime = 0.3f;

    void Update() override;
    void OnDisable() override;

    void ProcessPointer(const PointerInput& input);
    // Single events of one pointer: down, move and up at a position, and the two together.
    void PointerDown(const Vector2& position, int pointerId = PointerEventData::kMousePointerId);
    void PointerMove(const Vector2& position, int pointerId = PointerEventData::kMousePointerId);
    void PointerUp(const Vector2& position, int pointerId = PointerEventData::kMousePointerId);
    void Click(const Vector2& position, int pointerId = PointerEventData::kMousePointerId);

    // Every hit under the pointer, front-most first; UI always before colliders.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // Whether a UI element (a raycast-target graphic of a canvas) lies under the point, or under
    // the position of the last pointer event.
    bool IsPointerOverUI(const Vector2& screenPoint) const;
    bool IsPointerOverUI() const;
    const Vector2& lastPointerPosition() const { return lastPointerPosition_; }
    // The pointer's data while the EventSystem tracks it (the mouse always, a finger until lifted).
    const PointerEventData* GetPointerData(int pointerId) const;

    // The selected object: the Selectable last pressed (an input field types while selected).
    SceneObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(SceneObject* object);

    void SetHeadMountedDisplayActive(bool active) { headMountedDisplayActive_ = active; }
    bool headMountedDisplayActive() const { return headMountedDisplayActive_; }
    // The flag of the scene's EventSystem; false when there is none.
    static bool IsHeadMountedDisplayActive();

    // Moves the gaze: OnFocusExit to the old target, OnFocusEnter to the new one (each to the
    // nearest IFocusHandler up the hierarchy). Null looks at nothing.
    void SetGazeTarget(SceneObject* target);
    SceneObject* gazeTarget() const { return gazeTarget_.Get(); }
    // OnInputClicked on the nearest IInputClickHandler up from the gaze target.
    void GazeClick();

private:
    PointerEventData& PointerData(int pointerId, const Vector2& position);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget);
    void DeselectIfSelectionChanged(SceneObject* currentOver);
    void ProcessMouseCallbacks(const PointerInput& input);

    std::map<int, PointerEventData> pointers_;
    Vector2 lastPointerPosition_{0.0f};
    Ref<SceneObject> selected_;
    bool selecting_ = false;
    bool headMountedDisplayActive_ = false;
    Ref<SceneObject> gazeTarget_;
    Ref<SceneObject> mouseOver_;
    Ref<SceneObject> mouseDownOn_;
};

}  // namespace engine
