/*
 * Queues fed events and plays them into one static InputState when NewFrame runs; the getters only
 * read the result. Keys and mouse buttons go through Buttons, which keeps at most one edge per
 * button and frame and makes NewFrame leave the rest of the queue for later. Touches are not fed
 * at all: they are derived from the left button and the pointer once the events have been applied.
 * Typed text bypasses the queue.
 */
#include "engine/input/Input.h"

#include <array>
#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "engine/device/Device.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

enum class EventKind { Key, MouseMove, MouseButton, Wheel };

// The Feed functions fill this by position in braces, so the field order matters to them.
struct InputEvent {
    EventKind kind;
    int code = 0;  // key code or mouse button
    bool down = false;
    Vector2 position{0.0f};
    Vector2 delta{0.0f};
};

// How the mouse stands in for fingers while the left button is held.
enum class TouchGesture { Single, Pinch, TwoFingerDrag };

// Edge-tracked pressed state of a set of buttons (keys or mouse buttons).
template <std::size_t N>
struct Buttons {
    // `held` outlasts the frame, while `down` and `up` hold only the changes made since the last
    // ClearEdges.
    std::bitset<N> held, down, up;

    void ClearEdges() {
        down.reset();
        up.reset();
    }
    // False when the change would undo an edge of this frame: the event waits for the next one.
    bool Apply(std::size_t index, bool pressed) {
        if (pressed == held[index])
            return true;  // repeat or stray release
        // With a press and a release queued together, the press sets `down`, the release is
        // refused here, and it goes through next frame after ClearEdges. This also means `down`
        // and `up` are never both set for one index.
        if ((pressed && up[index]) || (!pressed && down[index]))
            return false;
        held[index] = pressed;
        (pressed ? down : up)[index] = true;
        return true;
    }
};

struct InputState {
    std::deque<InputEvent> queue;
    // The last position fed, which runs ahead of mousePosition while moves wait in the queue.
    // Deltas are taken from it, so several moves fed in one frame add up correctly.
    std::optional<Vector2> fedPosition;

    Buttons<kKeyCodeCount> keys;
    Buttons<Input::kMouseButtonCount> buttons;
    Vector2 mousePosition{0.0f};
    Vector2 mouseDelta{0.0f};
    Vector2 wheel{0.0f};
    std::string typedText;    // fed since the last frame began
    std::string inputString;  // typed before this frame began

    std::vector<Touch> touches;
    TouchGesture gesture = TouchGesture::Single;
    Vector2 pinchCentre{0.0f};
    // Far enough in the past that the first press does not count as a repeat.
    double lastPressTime = -1.0e9;
    Vector2 lastPressPosition{0.0f};
    int lastTapCount = 0;

    bool gyroSupported = false;
    Gyroscope gyro;
};

InputState& State() {
    static InputState state;
    return state;
}

// The bitsets are indexed without a bounds check, so both FeedKey and the key getters ask this
// first.
bool ValidKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

bool ValidButton(int button) {
    return button >= 0 && button < Input::kMouseButtonCount;
}

bool EitherHeld(const InputState& s, KeyCode left, KeyCode right) {
    return s.keys.held[static_cast<std::size_t>(left)] || s.keys.held[static_cast<std::size_t>(right)];
}

// Applies one queued event; false when it has to wait for the next frame.
bool Apply(InputState& s, const InputEvent& event) {
    switch (event.kind) {
        case EventKind::Key:
            return s.keys.Apply(static_cast<std::size_t>(event.code), event.down);
        case EventKind::MouseButton: {
            // Has to be read before Apply, which sets `held`. If the press must wait, the return
            // below leaves the gesture alone and the choice is made in the frame that applies it.
            const bool firstPress = event.code == 0 && event.down && !s.buttons.held[0];
            if (!s.buttons.Apply(static_cast<std::size_t>(event.code), event.down))
                return false;
            // Control wins when both modifiers are held. Key events ahead of the press in the
            // queue have been applied by now, so a modifier fed just before the click counts.
            if (firstPress) {
                // The modifiers held at the press choose the gesture for the whole touch.
                s.gesture = EitherHeld(s, KeyCode::LeftControl, KeyCode::RightControl) ? TouchGesture::Pinch
                            : EitherHeld(s, KeyCode::LeftShift, KeyCode::RightShift)
                                ? TouchGesture::TwoFingerDrag
                                : TouchGesture::Single;
            }
            return true;
        }
        case EventKind::MouseMove:
            s.mousePosition = event.position;
            // Moves within a frame accumulate while the position is overwritten: steps of 3 and 4
            // pixels read as a delta of 7.
            s.mouseDelta += event.delta;
            return true;
        case EventKind::Wheel:
            s.wheel += event.delta;
            return true;
    }
    return true;
}

int NextTapCount(InputState& s, Vector2 position) {
    const double now = Time::unscaledTimeAsDouble();
    const bool repeat = now - s.lastPressTime <= Input::kMultiTapTime &&
                        glm::distance(position, s.lastPressPosition) <= Input::kMultiTapDistance;
    s.lastTapCount = repeat ? s.lastTapCount + 1 : 1;
    s.lastPressTime = now;
    s.lastPressPosition = position;
    return s.lastTapCount;
}

// Where each emulated finger is for a mouse position.
std::vector<Vector2> FingerPositions(const InputState& s, Vector2 mouse) {
    switch (s.gesture) {
        case TouchGesture::Pinch:
            // Mirrors through the centre: with the centre at (400, 300) and the mouse at (500,
            // 300), the second finger is at (300, 300).
            return {mouse, 2.0f * s.pinchCentre - mouse};
        case TouchGesture::TwoFingerDrag:
            return {mouse, mouse + Vector2(Input::kTwoFingerSpacing, 0.0f)};
        case TouchGesture::Single:
            break;
    }
    return {mouse};
}

// The pinch centre is set first because FingerPositions reads it, and it then stays fixed for the
// whole touch even if the screen size changes. All fingers of the press share one tap count.
void BeginTouches(InputState& s) {
    s.pinchCentre = Vector2(Device::ScreenWidth(), Device::ScreenHeight()) * 0.5f;
    const int tapCount = NextTapCount(s, s.mousePosition);
    s.touches.clear();
    const std::vector<Vector2> positions = FingerPositions(s, s.mousePosition);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Touch touch;
        touch.fingerId = static_cast<int>(i);
        touch.position = positions[i];
        touch.tapCount = tapCount;
        touch.phase = TouchPhase::Began;
        s.touches.push_back(touch);
    }
}

void MoveTouches(InputState& s, bool released) {
    const std::vector<Vector2> positions = FingerPositions(s, s.mousePosition);
    for (std::size_t i = 0; i < s.touches.size() && i < positions.size(); ++i) {
        Touch& touch = s.touches[i];
        // The delta needs the old position, so it is taken before the position is overwritten.
        touch.deltaPosition = positions[i] - touch.position;
        touch.position = positions[i];
        // The release frame still moves the finger to the latest pointer position, so its last
        // delta is kept.
        if (released) {
            touch.phase = TouchPhase::Ended;
        } else {
            touch.phase = touch.deltaPosition == Vector2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
    }
}

void UpdateTouches(InputState& s) {
    // An ended touch stays listed for the frame of its release and is dropped here at the start of
    // the next update.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    if (s.buttons.down[0]) {
        BeginTouches(s);
    } else if (!s.touches.empty()) {
        MoveTouches(s, s.buttons.up[0]);
    }
    for (Touch& touch : s.touches)
        touch.deltaTime = Time::unscaledDeltaTime();
}

void Enqueue(InputEvent event) {
    State().queue.push_back(event);
}

}  // namespace

void Input::Install(Engine& engine) {
    engine.AddHook(FramePhase::BeforeUpdate, &Input::NewFrame);
}

// Old edges are cleared before the queue is played, or a waiting release would be refused again.
// Touches come last because they read the button edges and the pointer position that the events
// have just set.
void Input::NewFrame() {
    InputState& s = State();
    s.keys.ClearEdges();
    s.buttons.ClearEdges();
    s.mouseDelta = Vector2(0.0f);
    s.wheel = Vector2(0.0f);
    s.inputString = std::exchange(s.typedText, {});
    // Stops at the first event that has to wait and keeps everything behind it, so order is
    // preserved: after press, release, move, the move waits with the release and the click stays
    // where it happened.
    while (!s.queue.empty() && Apply(s, s.queue.front()))
        s.queue.pop_front();
    UpdateTouches(s);
}

void Input::FeedText(std::string_view utf8) {
    State().typedText += utf8;
}

const std::string& Input::inputString() {
    return State().inputString;
}

// Also clears the last fed position, so the next FeedMouseMove without a delta counts as a first
// one, as well as typed text, tap history and the gyroscope values.
void Input::Reset() {
    State() = InputState{};
}

void Input::FeedKey(KeyCode key, bool down) {
    if (!ValidKey(key))
        return;
    Enqueue({EventKind::Key, static_cast<int>(key), down});
}

void Input::FeedMouseMove(Vector2 position) {
    // The first position only places the pointer: it is no movement.
    FeedMouseMove(position, position - State().fedPosition.value_or(position));
}

void Input::FeedMouseMove(Vector2 position, Vector2 delta) {
    // Recorded for explicit deltas too, so a later move without one is measured from here.
    State().fedPosition = position;
    Enqueue({EventKind::MouseMove, 0, false, position, delta});
}

void Input::FeedMouseButton(int button, bool down) {
    // Unknown buttons are dropped silently here, since the queued code is later used as a bitset
    // index.
    if (!ValidButton(button))
        return;
    Enqueue({EventKind::MouseButton, button, down});
}

void Input::FeedWheel(Vector2 notches) {
    Enqueue({EventKind::Wheel, 0, false, Vector2(0.0f), notches});
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && State().keys.held[static_cast<std::size_t>(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && State().keys.down[static_cast<std::size_t>(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && State().keys.up[static_cast<std::size_t>(key)];
}

// True for as long as a key or a mouse button is held, not just in the frame of the press.
bool Input::anyKey() {
    return State().keys.held.any() || State().buttons.held.any();
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().buttons.held[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().buttons.down[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().buttons.up[static_cast<std::size_t>(button)];
}

Vector2 Input::mousePosition() {
    return State().mousePosition;
}

Vector2 Input::mouseDelta() {
    return State().mouseDelta;
}

Vector2 Input::mouseScrollDelta() {
    return State().wheel;
}

// A movement of 12 pixels reads as 1.2. Only the vertical part of the wheel has an axis.
float Input::GetAxis(std::string_view name) {
    const InputState& s = State();
    if (name == "Mouse X")
        return s.mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y")
        return s.mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel")
        return s.wheel.y * kMouseAxisScale;
    Log::Error("Input axis " + std::string(name) + " is not set up.");
    return 0.0f;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

// Gives a copy, which stays as it is when the next NewFrame updates the list.
Touch Input::GetTouch(int index) {
    const std::vector<Touch>& all = State().touches;
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range.");
        return Touch{};
    }
    return all[static_cast<std::size_t>(index)];
}

// Refers to the live list, which NewFrame and Reset change.
const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::gyroSupported() {
    return State().gyroSupported;
}

void Input::SetGyroSupported(bool supported) {
    State().gyroSupported = supported;
}

// Writable, so the caller sets the attitude through it; NewFrame leaves these values alone.
Gyroscope& Input::gyro() {
    return State().gyro;
}

}  // namespace engine
