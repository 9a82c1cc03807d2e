/*
 * Checks that raw mouse, wheel and key events become the per-frame state that game code polls:
 * touches, axes, key edges and button edges. Tests feed events, which wait until Frame steps the
 * engine, and then read the static Input functions. Because Input, Device and Log are shared by
 * the whole process, the fixture resets or unhooks them around each test. Multi-tap timing,
 * simulated two-finger gestures and events that arrive within one frame get the closest look, and
 * a last test covers the mapping from SDL codes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

// Runs Input on a 1000 x 600 screen with its own engine and collects the error messages logged
// during the test, so that a test can assert that bad calls are reported.
class InputTest : public ::testing::Test {
protected:
    // Reset comes first because the static state may still hold keys, touches or taps from an
    // earlier test. The log handler can be added here because member initializers, onLog among
    // them, run before the constructor body.
    InputTest() {
        Input::Reset();
        engine::Device::SetScreenSize(1000, 600);
        Input::Install(engine);
        engine::Log::MessageReceived().Add(onLog);
    }
    // The handler captures this, so it has to leave the global log event before the fixture goes
    // away; otherwise the next message would call into a destroyed object.
    ~InputTest() override {
        engine::Log::MessageReceived().Remove(onLog);
        Input::Reset();
        engine::Device::Reset();
    }

    // The default step of 0.125 s is exact in binary, so sums such as 4 x 0.125 = 0.5 carry no
    // rounding error and a time limit can be tested right at its edge.
    void Frame(float dt = 0.125f) { engine.Step(dt); }
    // Only queues the move and the button press; nothing is visible until the test calls Frame.
    // The move goes first so that the touch begins at the given point.
    void Press(Vector2 at) {
        Input::FeedMouseMove(at);
        Input::FeedMouseButton(0, true);
    }

    engine::Engine engine;
    std::vector<std::string> errors;
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> onLog =
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error)
                errors.push_back(message);
        };
};

TEST_F(InputTest, MousePressIsOneTouchThroughBeganMovedStationaryEnded) {
    Press({100, 200});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);

    Input::FeedMouseMove({130, 180});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -20));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

    // Move and release fall in the same frame: the phase reports the end rather than the move, yet
    // the position still takes in the last movement.
    Input::FeedMouseMove({140, 180});
    Input::FeedMouseButton(0, false);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(140, 180));

    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, OtherMouseButtonsMakeNoTouch) {
    Input::FeedMouseButton(1, true);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TapCountGrowsOnlyForQuickNearbyPresses) {
    struct Case {
        const char* name;
        int framesBetween;  // 0.125 s each, counted from one press to the next
        Vector2 secondAt;
        int expected;
    };
    // With 0.125 s a frame, 4 frames make 0.5 s and still count as a double tap, while 5 frames
    // make 0.625 s and start again at 1. The distance case lies one pixel beyond the limit and is
    // quick enough that distance alone decides.
    const Case cases[] = {
        {"quick and near", 2, {105, 100}, 2},
        {"at the time limit", 4, {100, 100}, 2},
        {"too late", 5, {100, 100}, 1},
        {"too far", 2, {100 + Input::kMultiTapDistance + 1, 100}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the tap history so that one case's presses cannot raise the count of the next.
        // The hook made by Install survives a reset, as the frames below still update Input.
        Input::Reset();
        Press({100, 100});
        Frame();
        Input::FeedMouseButton(0, false);
        // Starts at 1 because the frame that takes in the second press is itself one of
        // framesBetween. For 2, one frame runs here and handles the release, and the next sees the
        // press. The value must be at least 2, or release and press would share a frame.
        for (int i = 1; i < c.framesBetween; ++i)
            Frame();
        Press(c.secondAt);
        Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected);
        Input::FeedMouseButton(0, false);
        // One frame to report the end of the touch and one to remove it.
        Frame();
        Frame();
    }
}

TEST_F(InputTest, TripleTapCountsThree) {
    for (int tap = 1; tap <= 3; ++tap) {
        Press({50, 50});
        Frame();
        EXPECT_EQ(Input::GetTouch(0).tapCount, tap);
        Input::FeedMouseButton(0, false);
        // Each tap takes two frames, so presses are 0.25 s apart, well inside the 0.5 s that still
        // counts as a multi-tap.
        Frame();
    }
}

TEST_F(InputTest, PressAndReleaseInOneFrameShowOverTwoFrames) {
    Press({10, 10});
    // Press and release reach Input before any frame has run. If both were applied at once, code
    // that polls per frame could miss the click, so the release is held back: frame one shows
    // Began, frame two Ended, frame three nothing.
    Input::FeedMouseButton(0, false);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, ControlDragPinchesTwoFingersMirroredAboutTheScreenCentre) {
    const Vector2 centre(500, 300);
    Input::FeedKey(KeyCode::LeftControl, true);
    Press(centre + Vector2(10, 0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    // The second finger is the first one mirrored through the centre: the mouse at x = 510 puts it
    // at 490.
    EXPECT_EQ(Input::GetTouch(1).position, centre - Vector2(10, 0));

    float spread = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
    EXPECT_FLOAT_EQ(spread, 20.0f);
    for (int step = 1; step <= 3; ++step) {
        // Each step moves the mouse 20 pixels outwards and the mirrored finger 20 the other way,
        // so the spread grows by 40. In step 1 the fingers stand at 530 and 470, which is 60 = 20
        // + 40.
        Input::FeedMouseMove(centre + Vector2(10 + 20 * step, 0));
        Frame();
        ASSERT_EQ(Input::touchCount(), 2);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(-20, 0));
        const float now = glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position);
        EXPECT_FLOAT_EQ(now, spread + 40.0f);
        spread = now;
    }

    // Letting go of Control mid-gesture keeps the pinch until the button is released.
    Input::FeedKey(KeyCode::LeftControl, false);
    Input::FeedMouseButton(0, false);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Press(centre);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1) << "without Control the next press is one finger";
}

TEST_F(InputTest, ShiftDragMovesTwoFingersTogether) {
    Input::FeedKey(KeyCode::RightShift, true);
    Press({100, 100});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Unlike the Control pinch, the second finger keeps a fixed offset to the right of the mouse,
    // so both share one delta and their distance stays constant.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(100 + Input::kTwoFingerSpacing, 100));

    Input::FeedMouseMove({120, 90});
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Input::GetTouch(i).deltaPosition, Vector2(20, -10));
    EXPECT_FLOAT_EQ(glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position),
                    Input::kTwoFingerSpacing);
}

TEST_F(InputTest, MouseAxesFollowTheMovementOfTheFrameOnly) {
    Input::FeedMouseMove({100, 100});
    Frame();
    EXPECT_EQ(Input::mouseDelta(), Vector2(0, 0)) << "the first position is no movement";
    // Several moves in one frame add up: from (100, 100) to (130, 80) the delta is (30, -20). The
    // axes report a tenth of that, 3 and -2, and the wheel is scaled alike, 2 to 0.2.
    Input::FeedMouseMove({120, 100});
    Input::FeedMouseMove({130, 80});
    Input::FeedWheel({0, 2});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 80));
    EXPECT_EQ(Input::mouseDelta(), Vector2(30, -20));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.2f);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));

    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(130, 80));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
}

TEST_F(InputTest, RelativeMotionMovesTheAxesWhileThePointerStaysLocked) {
    // The second argument carries relative motion, which feeds the axes even though the position
    // does not change. The two events sum to (10, 4), and a tenth of that gives 1.0 and 0.4.
    Input::FeedMouseMove({500, 300}, {7, 3});
    Input::FeedMouseMove({500, 300}, {3, 1});
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(500, 300));
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.4f);
}

TEST_F(InputTest, UnknownAxisLogsAndReadsZero) {
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    ASSERT_EQ(errors.size(), 1u);
    // The message has to name the axis, so that a mistyped name can be found from the log.
    EXPECT_NE(errors[0].find("Horizontal"), std::string::npos);
}

TEST_F(InputTest, KeyEdgesLastOneFrameAndRepeatsAreNotNewPresses) {
    Input::FeedKey(KeyCode::W, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::anyKey());

    Input::FeedKey(KeyCode::W, true);  // auto-repeat
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetKey(KeyCode::W));

    Input::FeedKey(KeyCode::W, false);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::anyKey());
}

TEST_F(InputTest, QuickKeyTapInOneFrameIsSeenDownThenUp) {
    Input::FeedKey(KeyCode::B, true);
    Input::FeedKey(KeyCode::B, false);
    // The release of B cannot share a frame with its press, and Q was fed after that release. Q
    // therefore waits too, although it could have been reported at once, and both show up in the
    // second frame.
    Input::FeedKey(KeyCode::Q, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::B));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Q)) << "events keep their order";
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::B));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Q));
}

TEST_F(InputTest, OutOfRangeTouchIsCancelledAndLogged) {
    // No touch exists yet, so even index 0 is out of range; the call returns a cancelled touch and
    // logs one error instead of failing.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
    EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, GyroscopeStandInHoldsWhatIsSet) {
    EXPECT_FALSE(Input::gyroSupported());
    Input::SetGyroSupported(true);
    Input::gyro().enabled = true;
    Input::gyro().attitude = engine::Euler({0, 90, 0});
    EXPECT_TRUE(Input::gyroSupported());
    EXPECT_TRUE(Input::gyro().enabled);
    // For unit quaternions a dot product near 1 means the same rotation, which allows for rounding
    // where exact equality would not.
    EXPECT_NEAR(glm::dot(Input::gyro().attitude, engine::Euler({0, 90, 0})), 1.0f, 1e-6f);
}

// SDL numbers the middle button before the right one, while Input uses 0 for left, 1 for right and
// 2 for middle, so the mapping is more than a subtraction. Keys without a counterpart, such as
// Caps Lock, give None, and extra mouse buttons give -1.
TEST(SdlInputTest, MapsSdlKeysAndButtons) {
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_a), KeyCode::A);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_z), KeyCode::Z);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_PAGEUP), KeyCode::PageUp);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_LSHIFT), KeyCode::LeftShift);
    EXPECT_EQ(engine::KeyCodeFromSdl(SDLK_CAPSLOCK), KeyCode::None);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(engine::MouseButtonFromSdl(SDL_BUTTON_X1), -1);
}

}  // namespace
