/*
 * Turns pointer input into events for the objects of one scene. A ProcessPointer call updates the
 * canvas layouts, raycasts, keeps the first hit, and then handles press, hover, drag, scroll and
 * collider callbacks in that order. What has to last between calls is kept per pointer id, so the
 * press, moves and release of one pointer must use the same id. Input comes from Update while
 * readInput is set, or from direct calls such as PointerDown. Selection and gaze targets are held
 * apart from the pointers.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

// Finds the nearest object that is in both parent chains, where an object counts as part of its
// own chain. The result is null when either is null or they share no ancestor.
SceneObject* FindCommonRoot(SceneObject* a, SceneObject* b) {
    for (SceneObject* x = a; x; x = x->parent()) {
        for (SceneObject* y = b; y; y = y->parent()) {
            if (x == y)
                return x;
        }
    }
    return nullptr;
}

// The mouse or touch 0. Only these drive the collider callbacks, which keep a single hovered and a
// single pressed object.
bool IsPrimaryPointer(int pointerId) {
    return pointerId == PointerEventData::kMousePointerId || pointerId == 0;
}

}  // namespace

void EventSystem::Update() {
    if (!readInput)
        return;
    PointerInput input;
    input.position = Input::mousePosition();
    input.pressed = Input::GetMouseButtonDown(0);
    input.released = Input::GetMouseButtonUp(0);
    input.scrollDelta = Input::mouseScrollDelta();
    ProcessPointer(input);
}

void EventSystem::OnDisable() {
    // Hovered objects get their exit before the pointer data is dropped; afterwards nothing would
    // remember them.
    for (auto& [id, data] : pointers_)
        HandlePointerExitAndEnter(data, nullptr);
    pointers_.clear();
    SetGazeTarget(nullptr);
}

PointerEventData& EventSystem::PointerData(int pointerId, const Vector2& position) {
    auto [it, created] = pointers_.try_emplace(pointerId);
    PointerEventData& data = it->second;
    // A new pointer starts at the given position, so its first delta is zero instead of a jump
    // from the origin.
    if (created) {
        data.pointerId = pointerId;
        data.position = position;
    }
    // Has to precede the overwrite of position: a move from (10, 10) to (13, 14) gives (3, 4).
    data.delta = position - data.position;
    data.position = position;
    return data;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::ProcessPointer(const PointerInput& input) {
    // Brings the rectangles up to date before the raycast tests them.
    Canvas::UpdateAll(gameObject().scene());
    lastPointerPosition_ = input.position;
    PointerEventData& data = PointerData(input.pointerId, input.position);
    data.scrollDelta = input.scrollDelta;
    data.button = PointerButton::Left;
    data.used = false;

    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    // An empty result overwrites the previous hit, so a pointer over nothing does not keep its old
    // target.
    data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();

    ProcessPress(data, input.pressed, input.released, input.touch);
    // ProcessPress has already ended the hover and any drag of a lifted touch. Running these again
    // would enter the object once more.
    if (!(input.touch && input.released)) {
        HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
        ProcessDrag(data);
    }
    if (input.scrollDelta != Vector2(0.0f)) {
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get(),
                                                        [&](IScrollHandler& h) { h.OnScroll(data); });
    }
    if (IsPrimaryPointer(input.pointerId))
        ProcessMouseCallbacks(input);
    // Comes last because data refers into this map and the steps above still use it.
    if (input.touch && input.released)
        pointers_.erase(input.pointerId);
}

void EventSystem::PointerDown(const Vector2& position, int pointerId) {
    // Any id but the mouse's is taken as a touch, so its release also ends the hover and drops its
    // data.
    ProcessPointer({pointerId, position, true, false, pointerId != PointerEventData::kMousePointerId, {}});
}

void EventSystem::PointerMove(const Vector2& position, int pointerId) {
    ProcessPointer({pointerId, position, false, false, pointerId != PointerEventData::kMousePointerId, {}});
}

void EventSystem::PointerUp(const Vector2& position, int pointerId) {
    ProcessPointer({pointerId, position, false, true, pointerId != PointerEventData::kMousePointerId, {}});
}

// Two full passes with a raycast each. If a down handler moves or hides the object, the release
// may hit something else and no click follows.
void EventSystem::Click(const Vector2& position, int pointerId) {
    PointerDown(position, pointerId);
    PointerUp(position, pointerId);
}

// Press and release may arrive in one call; the press is then handled first, so a quick tap still
// clicks.
void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch) {
    SceneObject* currentOver = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = Vector2(0.0f);
        data.dragging = false;
        // Reset before OnInitializePotentialDrag is sent, so a handler can turn the threshold off
        // for this press.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Runs before the down handlers, so a selection made by one of them is not cleared again.
        DeselectIfSelectionChanged(currentOver);
        // A touch may appear without an earlier move; this sends its enter before its down.
        HandlePointerExitAndEnter(data, currentOver);

        SceneObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            currentOver, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not presses still becomes the pressed one, otherwise
        // it could not be clicked.
        if (!newPressed)
            newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
        const float now = Time::unscaledTime();
        // Measured from the previous press, not the first. With multiClickTime 0.3, presses on one
        // object at 1.0, 1.2 and 1.6 count 1, 2 and 1.
        if (newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < multiClickTime) {
            ++data.clickCount;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = now;
        data.pointerPress = newPressed;
        data.lastPress = newPressed;
        data.rawPointerPress = currentOver;

        // Only notes who would take a drag; ProcessDrag starts it once the pointer has moved far
        // enough.
        SceneObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOver);
        data.pointerDrag = drag;
        if (drag) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
        }
    }
    if (!released)
        return;

    SceneObject* press = data.pointerPress.Get();
    // The up goes to the pressed object wherever the pointer is now.
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Compares handlers rather than the objects hit, so pressing a button's label and releasing on
    // its background still clicks the button.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOver);
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // The drag ends after the up and the click, while pointerDrag still names its object.
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.dragging = false;
    data.pointerDrag = nullptr;
    // A lifted touch points at nothing, whereas the mouse goes on hovering.
    if (touch)
        HandlePointerExitAndEnter(data, nullptr);
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving())
        return;
    if (!data.dragging) {
        const Vector2 moved = data.pressPosition - data.position;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 7) gives 85 and
        // waits, while (8, 6) gives 100 and starts the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold)
            return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // A drag taken by another object than the pressed one ends the press: no click follows.
    if (SceneObject* press = data.pointerPress.Get(); press && press != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Also reached in the call that began the drag, so OnBeginDrag is followed at once by a first
    // OnDrag.
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

// Exits the objects left (from the old one up to, not including, the common ancestor) and
// enters the new ones (from the new object up to the same ancestor).
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnterTarget) {
    SceneObject* oldEnter = data.pointerEnter.Get();
    // Without both ends there is no common ancestor to stop at, so the remembered hovered objects
    // are exited instead. This also reaches the surviving ancestors when the old target itself is
    // gone.
    if (!newEnterTarget || !oldEnter) {
        // Moved to a local list so that a handler changing data.hovered cannot disturb the loop.
        const std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<SceneObject>& object : hovered) {
            ExecuteEvents::Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
        if (!newEnterTarget) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (oldEnter == newEnterTarget)
        return;
    SceneObject* commonRoot = FindCommonRoot(oldEnter, newEnterTarget);
    // Going from A/B/C to A/B/D exits C and enters D; A and B stay hovered and hear nothing.
    for (SceneObject* node = oldEnter; node && node != commonRoot; node = node->parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(node,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        // Drops references to objects that no longer exist along with this one.
        std::erase_if(data.hovered, [&](const Ref<SceneObject>& r) { return r.Get() == node || !r; });
    }
    data.pointerEnter = newEnterTarget;
    for (SceneObject* node = newEnterTarget; node && node != commonRoot; node = node->parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            node, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
        data.hovered.emplace_back(node);
    }
}

// Pressing a child of the selected object keeps the selection, and pressing empty space clears it.
// Nothing is selected here; that is left to the handlers.
void EventSystem::DeselectIfSelectionChanged(SceneObject* currentOver) {
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver) != selected_.Get())
        SetSelectedGameObject(nullptr);
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    // A handler that selects again while the selection changes is ignored.
    if (selecting_ || object == selected_.Get())
        return;
    selecting_ = true;
    SceneObject* previous = selected_.Get();
    // Set before the handlers run, so OnDeselect already sees the new selection.
    selected_ = object;
    ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    ExecuteEvents::Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
    selecting_ = false;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All(gameObject().scene()))
        raycaster->Raycast(eventData, results);
    // The sort puts the winning hit first, which ProcessPointer relies on when it takes
    // results.front().
    std::stable_sort(results.begin(), results.end(), RaycastComparer);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    // A temporary record, so a query leaves the hover, press and drag state of the real pointers
    // alone.
    PointerEventData data;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

// True for UI hits at any depth, even behind others; hits on colliders alone do not count.
bool EventSystem::IsPointerOverUI(const Vector2& screenPoint) const {
    const std::vector<RaycastResult> results = RaycastAll(screenPoint);
    return std::any_of(results.begin(), results.end(),
                       [](const RaycastResult& r) { return r.tier != RaycastResult::Tier::Physics; });
}

bool EventSystem::IsPointerOverUI() const {
    // This is the position of whichever pointer was processed last, touch or mouse.
    return IsPointerOverUI(lastPointerPosition_);
}

bool EventSystem::IsHeadMountedDisplayActive() {
    const EventSystem* system = Instance();
    // False when there is no event system.
    return system && system->headMountedDisplayActive_;
}

void EventSystem::SetGazeTarget(SceneObject* target) {
    SceneObject* previous = gazeTarget_.Get();
    if (previous == target)
        return;
    // Stored before the events go out, so a handler already finds the new target. The exit is sent
    // before the enter.
    gazeTarget_ = target;
    ExecuteEvents::ExecuteHierarchy<IFocusHandler>(previous, [](IFocusHandler& h) { h.OnFocusExit(); });
    ExecuteEvents::ExecuteHierarchy<IFocusHandler>(target, [](IFocusHandler& h) { h.OnFocusEnter(); });
}

void EventSystem::GazeClick() {
    ExecuteEvents::ExecuteHierarchy<IInputClickHandler>(gazeTarget_.Get(),
                                                        [](IInputClickHandler& h) { h.OnInputClicked(); });
}

// The colliders' own mouse callbacks: the nearest collider under the pointer through the main
// camera, UI or not.
void EventSystem::ProcessMouseCallbacks(const PointerInput& input) {
    SceneObject* over = nullptr;
    if (const Camera* camera = Camera::main(); camera && camera->pixelRect().Contains(input.position)) {
        const Ray ray = camera->ScreenPointToRay(Vector3(input.position, 0.0f));
        // A collider must be on a layer that the camera draws and that default raycasts include.
        const int mask = static_cast<int>(camera->cullingMask) & Physics::kDefaultRaycastLayers;
        if (auto hit = Physics::Raycast(ray.origin, ray.direction, camera->farClipPlane, mask);
            hit && hit->collider)
            over = &hit->collider->gameObject();
    }
    // Exit goes to the old object before enter goes to the new one, and neither is sent while the
    // object stays the same.
    if (over != mouseOver_.Get()) {
        ExecuteEvents::Execute<IMouseHandler>(mouseOver_.Get(), [](IMouseHandler& h) { h.OnMouseExit(); });
        mouseOver_ = over;
        ExecuteEvents::Execute<IMouseHandler>(over, [](IMouseHandler& h) { h.OnMouseEnter(); });
    }
    if (input.pressed) {
        // Remembers the pressed object. After a press on A and a move onto B, the drag and up
        // callbacks still go to A, while enter and exit follow the pointer.
        mouseDownOn_ = over;
        ExecuteEvents::Execute<IMouseHandler>(over, [](IMouseHandler& h) { h.OnMouseDown(); });
    } else if (input.released) {
        ExecuteEvents::Execute<IMouseHandler>(mouseDownOn_.Get(), [](IMouseHandler& h) { h.OnMouseUp(); });
        mouseDownOn_ = nullptr;
    } else if (mouseDownOn_) {
        ExecuteEvents::Execute<IMouseHandler>(mouseDownOn_.Get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
    }
    // A lifted touch leaves its collider at once, as no later move would report it.
    if (input.touch && input.released && mouseOver_) {
        ExecuteEvents::Execute<IMouseHandler>(mouseOver_.Get(), [](IMouseHandler& h) { h.OnMouseExit(); });
        mouseOver_ = nullptr;
    }
}

}  // namespace engine
