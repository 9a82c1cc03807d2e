/*
 * Checks how the finder turns a target's position into a left or right arrow. Each frame a side
 * value is computed from the view's axes and the direction to the target; its sign picks the
 * arrow, a dead zone around zero picks none, and a change in its whole number moves the shown
 * arrow by one step of 10. The fixture wires a finder and a target into an engine of its own, and
 * the tests move the target and step single frames. Timing matters, because the result of one
 * frame's side test decides in the next whether the arrows' root is shown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "training/direction/FindPanel.h"

namespace velmora::test {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A finder at the world origin looking along +z with up +y, so that the side value of a target
// in front of it is the target's x (its distance to the right of the view axis).
class FindPanelTest : public ::testing::Test {
protected:
    FindPanelTest() {
        SceneObject& object = engine.scene().CreateObject("FindPanel");
        finder = &object.AddComponent<FindPanel>();
        auto& root = engine::RectTransform::Create(object, "Direction");
        finder->m_DirectionTransform = root;
        finder->m_DirectionLeft = engine::RectTransform::Create(root.gameObject(), "Left").gameObject();
        finder->m_DirectionRight = engine::RectTransform::Create(root.gameObject(), "Right").gameObject();
        // Side values within 0.25 of zero count as straight ahead. The tests choose 0.2 to fall
        // inside this zone and 0.5 to fall outside it.
        finder->m_TargetDirectionOffset = 0.25f;
        target = &engine.scene().CreateObject("Target");
        // One frame runs with everything wired and no target set, so the tests begin with a finder
        // that has already been through a frame.
        engine.Step(kFrame);
    }
    // One call is exactly one frame and so one side test, which lets the tests count arrow steps
    // by counting calls.
    void Aim(float side, float ahead = 5.0f) {
        target->transform().SetPosition({side, 0.0f, ahead});
        engine.Step(kFrame);
    }
    bool RootShown() const { return finder->m_DirectionTransform->gameObject().activeSelf(); }
    bool Shown(const engine::Ref<SceneObject>& arrow) const { return arrow->activeSelf(); }
    Vector2 At(const engine::Ref<SceneObject>& arrow) const {
        return engine::RectTransform::Of(*arrow).anchoredPosition();
    }

    static constexpr float kFrame = 0.02f;
    // The engine owns the scene that the two pointers below point into.
    engine::Engine engine;
    FindPanel* finder = nullptr;
    SceneObject* target = nullptr;
};

TEST_F(FindPanelTest, TheSideTestIsTheSignOfTheCrossProductOutsideTheDeadZone) {
    struct Case {
        const char* name;
        Vector3 dir;
        int side;
        float value;
    };
    // With forward (0, 0, 1) and up (0, 1, 0), the cross product of forward and (1, 0, 4) is (0,
    // 1, 0), and its dot product with up is 1. The direction is not normalised, so (2, 0, 8) gives
    // 2 although the angle is the same.
    const Case cases[] = {
        {"right", {1, 0, 4}, 1, 1},
        {"left", {-1, 0, 4}, -1, -1},
        {"ahead", {0, 0, 4}, 0, 0},
        {"behind", {0, 0, -4}, 0, 0},
        {"inside the dead zone", {0.2f, 0, 4}, 0, 0.2f},
        {"the same angle twice as far grows the value", {2, 0, 8}, 1, 2},
        {"behind and to the right counts as right", {3, 0, -4}, 1, 3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(finder->GetTargetDirection(engine::kForward, row.dir, engine::kUp), row.side);
        EXPECT_FLOAT_EQ(finder->targetDirection, row.value);
        EXPECT_EQ(finder->m_IsTargetVisible, row.side != 0);
    }
    finder->m_TargetDirectionOffset = 0.0f;
    EXPECT_EQ(finder->GetTargetDirection(engine::kForward, {0.01f, 0, 4}, engine::kUp), 1)
        << "without a dead zone any target off the plane shows an arrow";
}

TEST_F(FindPanelTest, AShownArrowDriftsOneStepAFrameWhenTheWholeNumberChanges) {
    finder->SetTarget(&target->transform());
    struct Step {
        float side;
        float rightX;
    };
    // The arrow appears at the centre and, since the whole number changed from 0 to 2, moves at
    // once; 3.1 -> 3.9 keeps it; a fall of several whole numbers is still one step.
    const Step steps[] = {{2.7f, 10}, {3.1f, 20}, {3.9f, 20}, {7.5f, 30}, {1.2f, 20}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.side);
        Aim(step.side);
        EXPECT_TRUE(Shown(finder->m_DirectionRight));
        EXPECT_FALSE(Shown(finder->m_DirectionLeft));
        EXPECT_EQ(finder->m_TargetDirection, 1);
        EXPECT_FLOAT_EQ(At(finder->m_DirectionRight).x, step.rightX);
        // xDirection holds the side value cut to a whole number, and _xDirection the one last
        // acted on. They are equal after each frame, so the same number does not move the arrow
        // twice.
        EXPECT_FLOAT_EQ(finder->xDirection, std::trunc(step.side));
        EXPECT_FLOAT_EQ(finder->_xDirection, finder->xDirection);
    }
}

TEST_F(FindPanelTest, SwitchingSidesShowsTheOtherArrowAfreshAtTheCentre) {
    finder->SetTarget(&target->transform());
    Aim(2.5f);
    Aim(3.5f);
    ASSERT_FLOAT_EQ(At(finder->m_DirectionRight).x, 20);
    // 0.5 lies outside the dead zone of 0.25, so the arrow stays visible even though its whole
    // number is 0.
    Aim(0.5f);  // whole number 3 -> 0: the right arrow drifts back one step
    ASSERT_FLOAT_EQ(At(finder->m_DirectionRight).x, 10);
    Aim(-0.5f);  // the whole number stays 0: the left arrow stays where it was shown
    EXPECT_FALSE(Shown(finder->m_DirectionRight));
    EXPECT_TRUE(Shown(finder->m_DirectionLeft));
    EXPECT_EQ(At(finder->m_DirectionLeft), Vector2(0, 0));
    EXPECT_EQ(finder->m_TargetDirection, -1);
    Aim(-2.5f);
    EXPECT_FLOAT_EQ(At(finder->m_DirectionLeft).x, -10) << "a falling value moves the left arrow left";
    // The whole number rises from -2 to 1, so the right arrow, placed at the centre when it
    // appears, moves one step to the right in the same frame.
    Aim(1.5f);
    EXPECT_TRUE(Shown(finder->m_DirectionRight));
    EXPECT_FALSE(Shown(finder->m_DirectionLeft));
    EXPECT_FLOAT_EQ(At(finder->m_DirectionRight).x, 10) << "shown afresh at the centre, then one step";
}

TEST_F(FindPanelTest, ATargetInTheDeadZoneHidesTheRootOneFrameAfterTheFirstTest) {
    struct Case {
        const char* name;
        float side;
        float ahead;
    };
    for (const Case& row : {Case{"ahead", 0, 5}, Case{"behind", 0, -5}, Case{"within the offset", 0.2f, 5}}) {
        SCOPED_TRACE(row.name);
        target->transform().SetPosition({row.side, 0, row.ahead});
        // Setting the target again shows the root and hides both arrows, so a row does not inherit
        // the hidden root that the row before it left.
        finder->SetTarget(&target->transform());
        EXPECT_TRUE(RootShown()) << "shown at once, before any side test";
        EXPECT_FALSE(Shown(finder->m_DirectionLeft));
        EXPECT_FALSE(Shown(finder->m_DirectionRight));
        engine.Step(kFrame);
        EXPECT_TRUE(RootShown()) << "the first test decides for the next frame";
        EXPECT_EQ(finder->m_TargetDirection, 0);
        engine.Step(kFrame);
        EXPECT_FALSE(RootShown());
        EXPECT_FALSE(Shown(finder->m_DirectionRight));
    }
    // Two frames are needed: the first side test finds the target at 4, and the second frame
    // brings the root back on that result.
    Aim(4);
    Aim(4);
    EXPECT_TRUE(RootShown()) << "a target leaving the dead zone brings the root back";
    EXPECT_TRUE(Shown(finder->m_DirectionRight));
}

TEST_F(FindPanelTest, NoTargetOrADestroyedOneLeavesTheFinderIdleAndHidden) {
    finder->SetTarget(&target->transform());
    Aim(3);
    ASSERT_TRUE(Shown(finder->m_DirectionRight));
    // Clearing the target hides everything within the call; no frame is stepped before the checks.
    finder->SetTarget(nullptr);
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Shown(finder->m_DirectionRight));
    EXPECT_FALSE(finder->m_IsTargetVisible);
    Aim(-3);
    EXPECT_FALSE(RootShown()) << "idle: nothing runs without a target";
    EXPECT_FALSE(Shown(finder->m_DirectionLeft));

    finder->SetTarget(&target->transform());
    Aim(-3);
    ASSERT_TRUE(Shown(finder->m_DirectionLeft));
    // The finder's own reference turns false once the object is gone. The fixture's raw pointer
    // does not, so `target` must not be used after this line.
    engine.scene().Destroy(target);
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_FALSE(finder->m_Target);
    EXPECT_FALSE(RootShown());
    EXPECT_FALSE(Shown(finder->m_DirectionLeft));
}

}  // namespace
}  // namespace velmora::test
