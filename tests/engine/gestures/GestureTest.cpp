/*
 * Checks the measures that Gesture derives from a set of fingers: screen delta, spread and pinch
 * scale. The first test passes hand-built fingers straight to the static functions, while the
 * others send a drag or a pinch through simulated mouse input and a FingerFilter. Delta and scale
 * compare this frame with the last one, so a press has to be followed by a move before they show
 * anything.
 */
#include <gtest/gtest.h>

#include "engine/gestures/FingerFilter.h"
#include "engine/gestures/Fingers.h"
#include "engine/gestures/Gesture.h"
#include "tests/engine/gestures/TouchTestScene.h"

namespace engine::test {
namespace {

class GestureTest : public TouchTestScene {};

// Takes the current position first and last frame's second; the other fields keep their defaults.
Finger At(const Vector2& now, const Vector2& before) {
    Finger finger;
    finger.screenPosition = now;
    finger.lastScreenPosition = before;
    return finger;
}

TEST(GestureMeasures, SpreadAndPinchScaleOfFingerSets) {
    struct Case {
        const char* name;
        std::vector<Finger> fingers;
        float spread;
        float lastSpread;
        float pinchScale;
    };
    // Spread is measured from the fingers' common centre, not from one finger to the other. At x =
    // 0 and 200 the centre is 100 and the spread 100; last frame, at 50 and 150, it was 50, so the
    // scale is 100 / 50 = 2. A last spread of zero gives no ratio, and the scale stays 1.
    const Case cases[] = {
        {"no fingers", {}, 0, 0, 1},
        {"one finger is no pinch", {At({10, 10}, {0, 0})}, 0, 0, 1},
        {"spreading from 100 to 200 apart", {At({0, 0}, {50, 0}), At({200, 0}, {150, 0})}, 100, 50, 2},
        {"closing from 200 to 100 apart", {At({50, 0}, {0, 0}), At({150, 0}, {200, 0})}, 50, 100, 0.5f},
        {"a spread of zero last frame", {At({0, 0}, {5, 5}), At({10, 0}, {5, 5})}, 5, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(Gesture::ScreenSpread(c.fingers), c.spread);
        EXPECT_FLOAT_EQ(Gesture::LastScreenSpread(c.fingers), c.lastSpread);
        EXPECT_FLOAT_EQ(Gesture::PinchScale(c.fingers), c.pinchScale);
    }
}

TEST_F(GestureTest, ADragMovesTheScreenDeltaAndNothingElse) {
    FingerFilter filter;
    Press({300, 300}, KeyCode::LeftShift);
    EXPECT_EQ(Gesture::ScreenDelta(filter.UpdateAndGetFingers()), Vector2(0, 0));  // went down now
    MoveTo({320, 290});
    const std::vector<Finger> fingers = filter.UpdateAndGetFingers();
    ASSERT_EQ(fingers.size(), 2u);
    // The delta is that of the group's centre, not the sum over both fingers, which would be (40,
    // -20).
    EXPECT_EQ(Gesture::ScreenDelta(fingers), Vector2(20, -10));
    EXPECT_FLOAT_EQ(Gesture::PinchScale(fingers), 1.0f);  // both fingers move together
}

TEST_F(GestureTest, ACtrlDragAwayFromTheCentreIsAPinchThatSpreads) {
    FingerFilter filter;
    Press({500, 300}, KeyCode::LeftControl);  // fingers at 500 and 300: 100 from the centre
    MoveTo({600, 300});                       // 600 and 200: 200 from the centre
    const std::vector<Finger> fingers = filter.UpdateAndGetFingers();
    ASSERT_EQ(fingers.size(), 2u);
    EXPECT_FLOAT_EQ(Gesture::ScreenSpread(fingers), 200.0f);
    EXPECT_FLOAT_EQ(Gesture::LastScreenSpread(fingers), 100.0f);
    EXPECT_FLOAT_EQ(Gesture::PinchScale(fingers), 2.0f);
    EXPECT_EQ(Gesture::ScreenDelta(fingers), Vector2(0, 0));  // the centre stays
}

}  // namespace
}  // namespace engine::test
