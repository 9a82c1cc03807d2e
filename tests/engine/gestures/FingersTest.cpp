/*
 * Checks finger tracking and the filter that picks fingers for a gesture, on a simulated screen
 * where the mouse stands in for touches. The scene helpers feed input and step the engine, which
 * refreshes the shared list behind Fingers::All, so a change shows only after a frame has run. The
 * filter then chooses from that list by where a finger started, by count or by manual selection.
 */
#include <gtest/gtest.h>

#include "engine/gestures/FingerFilter.h"
#include "engine/gestures/Fingers.h"
#include "tests/engine/gestures/TouchTestScene.h"

namespace engine::test {
namespace {

class FingersTest : public TouchTestScene {};

TEST_F(FingersTest, AFingerKeepsWhereItBeganAndWhereItWasLastFrame) {
    Press({100, 100});
    ASSERT_EQ(Fingers::All().size(), 1u);
    EXPECT_TRUE(Fingers::All()[0].down);

    MoveTo({130, 90});
    MoveTo({150, 95});
    ASSERT_EQ(Fingers::All().size(), 1u);
    const Finger finger = Fingers::All()[0];
    EXPECT_FALSE(finger.down);
    EXPECT_EQ(finger.startScreenPosition, Vector2(100, 100));
    // This is the position one frame ago, not the press, so the delta below is (150 - 130, 95 -
    // 90) = (20, 5).
    EXPECT_EQ(finger.lastScreenPosition, Vector2(130, 90));
    EXPECT_EQ(finger.screenPosition, Vector2(150, 95));
    EXPECT_EQ(finger.screenDelta(), Vector2(20, 5));

    // A lifted finger stays listed for one frame with up set and leaves the list on the next.
    Input::FeedMouseButton(0, false);
    Frame();
    ASSERT_EQ(Fingers::All().size(), 1u);
    EXPECT_TRUE(Fingers::All()[0].up);
    Frame();
    EXPECT_TRUE(Fingers::All().empty());
}

TEST_F(FingersTest, AFingerThatWentDownOnTheUiStaysMarkedWhereverItMoves) {
    UiBox("Button", {0, 0}, {200, 200});
    Press({50, 50});
    MoveTo({600, 400});
    ASSERT_EQ(Fingers::All().size(), 1u);
    EXPECT_TRUE(Fingers::All()[0].startedOverUI);
    Release();

    // The reverse path: pressed outside the 200 x 200 box and dragged into it, the finger stays
    // unmarked because the press position decides.
    Press({600, 400});
    MoveTo({50, 50});
    ASSERT_EQ(Fingers::All().size(), 1u);
    EXPECT_FALSE(Fingers::All()[0].startedOverUI);
}

TEST_F(FingersTest, TheFilterLeavesOutUiFingersCountsAndManualChoices) {
    UiBox("Panel", {0, 0}, {200, 200});
    struct Case {
        const char* name;
        Vector2 press;
        KeyCode modifier;
        bool ignoreUI;
        // Zero demands no particular count: the two-finger case with 0 still yields both.
        int required;
        bool manualFirst;  // only finger 0 chosen by hand
        std::size_t expected;
    };
    const Case cases[] = {
        {"one finger in the scene", {600, 500}, KeyCode::None, true, 0, false, 1},
        {"one finger on the UI, ignored", {50, 50}, KeyCode::None, true, 0, false, 0},
        {"one finger on the UI, kept", {50, 50}, KeyCode::None, false, 0, false, 1},
        {"two fingers", {600, 500}, KeyCode::LeftShift, true, 0, false, 2},
        {"two fingers where two are required", {600, 500}, KeyCode::LeftShift, true, 2, false, 2},
        {"one finger where two are required", {600, 500}, KeyCode::None, true, 2, false, 0},
        {"two fingers, the first chosen by hand", {600, 500}, KeyCode::LeftShift, true, 0, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FingerFilter filter(c.ignoreUI);
        filter.requiredFingerCount = c.required;
        Press(c.press, c.modifier);
        // This must follow Press, since finger 0 exists only once a frame has seen the button go
        // down; at(0) throws on an empty list.
        if (c.manualFirst)
            filter.AddFinger(Fingers::All().at(0));
        MoveTo(c.press + Vector2(10, 0));
        const std::vector<Finger> chosen = filter.UpdateAndGetFingers();
        EXPECT_EQ(chosen.size(), c.expected);
        if (c.manualFirst && !chosen.empty()) {
            EXPECT_EQ(chosen[0].index, 0);
        }
        Release();
        // Lifted fingers leave a manual choice.
        EXPECT_TRUE(filter.UpdateAndGetFingers().empty());
        EXPECT_FALSE(filter.HasManualFingers());
    }
}

}  // namespace
}  // namespace engine::test
