/*
 * Rebuilds a process-wide finger list from Input::touches() at most once per Time::frameCount()
 * value. Each touch is matched by id with the previous list, which is how a finger carries its
 * start point and UI flag from frame to frame.
 */
#include "engine/gestures/Fingers.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

struct FingerState {
    std::vector<Finger> fingers;
    long frame = -1;
};

FingerState& State() {
    static FingerState state;
    return state;
}

bool OverUI(const Vector2& point) {
    const EventSystem* events = EventSystem::Instance();
    return events && events->IsPointerOverUI(point);
}

// A lifted finger stays listed for one frame, so entries with `up` set are not matched: a touch
// reusing that id starts afresh instead of inheriting the old start point.
Finger Track(const Touch& touch, const std::vector<Finger>& previous) {
    const auto known = std::find_if(previous.begin(), previous.end(),
                                    [&](const Finger& f) { return f.index == touch.fingerId && !f.up; });
    Finger finger;
    if (touch.phase != TouchPhase::Began && known != previous.end()) {
        finger = *known;
        finger.down = false;
    } else {
        finger.index = touch.fingerId;
        finger.startScreenPosition = touch.position;
        finger.startedOverUI = OverUI(touch.position);
        finger.down = touch.phase == TouchPhase::Began;
    }
    // The touch's own delta, so frames in which nobody asked are not lost.
    finger.lastScreenPosition = touch.position - touch.deltaPosition;
    finger.screenPosition = touch.position;
    finger.up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    return finger;
}

}  // namespace

void Fingers::Install(Engine& engine) {
    engine.AddHook(FramePhase::BeforeUpdate, [] { All(); });
}

const std::vector<Finger>& Fingers::All() {
    FingerState& s = State();
    if (s.frame == Time::frameCount())
        return s.fingers;
    s.frame = Time::frameCount();
    // Built aside because Track still searches the old list; the reference callers hold sees new
    // contents after the move below.
    std::vector<Finger> next;
    for (const Touch& touch : Input::touches())
        next.push_back(Track(touch, s.fingers));
    s.fingers = std::move(next);
    return s.fingers;
}

void Fingers::Reset() {
    State() = FingerState{};
}

}  // namespace engine
