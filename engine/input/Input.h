#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gyroscope.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

namespace engine {

class Engine;

// Keyboard, mouse, touch and gyroscope state of the current frame, read on the main thread.
//
// Events are fed in (by the window's event pump, or by tests) and take effect at the start of the
// next frame: Input::NewFrame(), installed as a FramePhase::BeforeUpdate hook, applies everything
// fed since the previous frame. A press and its release fed within one frame show as two frames
// (down, then up), so no click is lost; each down/up edge lasts exactly one frame.
//
// Screen positions are pixels, origin at the bottom-left corner, y up: the window flips its
// top-left coordinates before feeding them. Mouse buttons: 0 left, 1 right, 2 middle.
//
// Touch on the desktop: the left mouse button is one finger (id 0) with Began, Moved/Stationary
// and Ended phases and a tap count (presses within kMultiTapTime seconds and kMultiTapDistance
// pixels of the previous press count up). Holding Control when the button goes down makes a
// two-finger pinch: the second finger mirrors the mouse about the screen centre, so moving away
// from the centre spreads the fingers. Holding Shift instead makes a two-finger drag: the second
// finger stays kTwoFingerSpacing pixels to the right of the mouse and moves with it.
class Input {
public:
    static constexpr int kMouseButtonCount = 3;
    static constexpr float kMultiTapTime = 0.5f;
    static constexpr float kMultiTapDistance = 40.0f;
    static constexpr float kTwoFingerSpacing = 100.0f;
    // Axis units per pixel of mouse movement and per notch of the wheel.
    static constexpr float kMouseAxisScale = 0.1f;

    // Adds NewFrame as a BeforeUpdate hook. Events fed by hooks added before it, or between
    // frames, are seen in the same frame.
    static void Install(Engine& engine);
    static void NewFrame();
    // Forgets every held key, button, touch and queued event (tests, a new engine).
    static void Reset();

    // --- Injection (window event pump and tests).
    static void FeedKey(KeyCode key, bool down);
    // Moves the pointer to a position; the delta is taken from the previous fed position (none
    // for the first).
    static void FeedMouseMove(Vector2 position);
    // Moves the pointer with an explicit delta (relative motion while the cursor is locked).
    static void FeedMouseMove(Vector2 position, Vector2 delta);
    static void FeedMouseButton(int button, bool down);
    // Wheel notches; positive y scrolls up (away from the user).
    static void FeedWheel(Vector2 notches);
    // Text typed on the keyboard (UTF-8), seen as inputString() from the next frame.
    static void FeedText(std::string_view utf8);

    // --- Keys.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // The text typed since the previous frame (UTF-8).
    static const std::string& inputString();

    // --- Mouse.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    // "Mouse X", "Mouse Y" (movement this frame) and "Mouse ScrollWheel"; an unknown name logs
    // an error and reads 0.
    static float GetAxis(std::string_view name);

    // --- Touch.
    static int touchCount();
    // The touch at an index below touchCount(); another index logs an error and gives a
    // cancelled touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // --- Gyroscope.
    static bool gyroSupported();
    static void SetGyroSupported(bool supported);
    static Gyroscope& gyro();
};

}  // namespace engine
