/*
 * Tests clip sampling by itself, then the animator's states, transitions, parameters and callbacks
 * frame by frame. The fixture builds a model with a door below it and an animator on the model,
 * and records state events and logged warnings in two lists. A typical test adds states or clips,
 * plays one or sets parameters, steps the engine and compares the door's x with the time played.
 * The default step is 0.25 s, so four frames cover the one-second slide. Where a default state is
 * used, the first frame only enters it, so triggers are usually set after that.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipBinding.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/engine/animation/AnimationTestClips.h"

namespace {

using animtest::Clip;
using animtest::Rotation;
using animtest::SlideDoor;
using animtest::Translation;
using engine::AnimationInterpolation;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::Vector3;

TEST(ClipSamplingTest, InterpolatesEachKindAndHoldsAtTheEnds) {
    struct Case {
        const char* name;
        AnimationInterpolation interpolation;
        std::vector<Vector3> values;
        float at;
        float expectedX;
    };
    // Two keys at 0 s and 2 s; cubic splines list in-tangent, value, out-tangent per key.
    const Case cases[] = {
        {"linear middle", AnimationInterpolation::Linear, {{0, 0, 0}, {4, 0, 0}}, 1.0f, 2.0f},
        {"linear before start", AnimationInterpolation::Linear, {{0, 0, 0}, {4, 0, 0}}, -1.0f, 0.0f},
        {"linear after end", AnimationInterpolation::Linear, {{0, 0, 0}, {4, 0, 0}}, 5.0f, 4.0f},
        {"step holds the earlier key", AnimationInterpolation::Step, {{1, 0, 0}, {4, 0, 0}}, 1.9f, 1.0f},
        {"step reaches the last key", AnimationInterpolation::Step, {{1, 0, 0}, {4, 0, 0}}, 2.0f, 4.0f},
        {"cubic without tangents eases",
         AnimationInterpolation::CubicSpline,
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}},
         0.5f,
         4.0f * 0.15625f},
        {"cubic out-tangent bends",
         AnimationInterpolation::CubicSpline,
         {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
         1.0f,
         0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto channel = Translation("", {0, 2}, c.values, c.interpolation);
        // Checked before sampling, so that a mistake in the table is reported as such and not as a
        // wrong sample.
        ASSERT_TRUE(engine::IsWellFormed(channel));
        EXPECT_NEAR(engine::SampleVector(channel, c.at).x, c.expectedX, 1e-5f);
    }
}

TEST(ClipSamplingTest, RotationsBlendSpherically) {
    const auto channel = Rotation("", {0, 1}, {engine::IdentityRotation(), engine::Euler({0, 90, 0})});
    const engine::Quaternion half = engine::SampleRotation(channel, 0.5f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared; 1 means equal. Halfway from 0 to 90 degrees is 45.
    EXPECT_NEAR(std::abs(glm::dot(half, engine::Euler({0, 45, 0}))), 1.0f, 1e-6f);
}

TEST(ClipSamplingTest, MalformedChannelsAreRecognised) {
    struct Case {
        const char* name;
        engine::AnimationChannel channel;
    };
    // Has the right number of values for its two keys, but in the rotations list, which a
    // translation channel does not use.
    auto wrongList = Translation("", {0, 1}, {});
    wrongList.rotations = {engine::IdentityRotation(), engine::IdentityRotation()};
    // Two cubic keys need six values and get two. NaN compares false with everything, so an order
    // check that merely looks for a descending pair would let the last case through.
    const Case cases[] = {
        {"no keys", Translation("", {}, {})},
        {"times not ascending", Translation("", {1, 0}, {{0, 0, 0}, {1, 0, 0}})},
        {"fewer values than keys", Translation("", {0, 1}, {{0, 0, 0}})},
        {"cubic without tangents",
         Translation("", {0, 1}, {{0, 0, 0}, {1, 0, 0}}, AnimationInterpolation::CubicSpline)},
        {"values in the wrong list", wrongList},
        {"time not a number", Translation("", {0, std::nanf("")}, {{0, 0, 0}, {1, 0, 0}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine::IsWellFormed(c.channel));
    }
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The slide stays between x 0 and x 2, so reading 5 later means the door was never moved
        // or was put back.
        door.transform().SetLocalPosition({5, 0, 0});  // the bind pose
        animator.OnStateEnter.Add(onEnter);
        animator.OnStateExit.Add(onExit);
        engine::Log::MessageReceived().Add(onLog);
    }
    // The log is shared beyond this fixture and the handler captures `this`; left registered, it
    // would write into a destroyed object with the next message.
    ~AnimatorTest() override { engine::Log::MessageReceived().Remove(onLog); }

    // Steps of 0.25 s are exact in binary floating point, so times and positions add up without
    // rounding error.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i)
            engine.Step(dt);
    }
    float DoorX() const { return door.transform().localPosition().x; }

    // "Closed" (door at x 0, default) and "Open" (the slide), opened by the trigger "Open".
    void AddDoorStates() {
        // A single key and zero duration hold the door at x 0, which differs from the bind pose at
        // 5 and so makes entering this state visible.
        animator.AddState("Closed", Clip("Closed", 0.0f, {Translation("Door", {0}, {{0, 0, 0}})}), true);
        animator.AddState("Open", SlideDoor());
        animator.AddParameter("Open", AnimatorParameterType::Trigger);
        // "Open" is first the target state and then the trigger; the two share a name but are
        // separate things.
        animator.AddTransition({"Closed", "Open", {{"Open"}}});
    }

    // Members are initialised in this order, and each of the next three needs the one before it:
    // the scene, the model, then what hangs on the model.
    engine::Engine engine;
    engine::SceneObject& model = engine.scene().CreateObject("Model");
    engine::SceneObject& door = engine.scene().CreateObject("Door", &model);
    Animator& animator = model.AddComponent<Animator>();
    std::vector<std::string> events;
    std::vector<std::string> warnings;
    engine::Delegate<void(Animator&, const std::string&)> onEnter =
        [this](Animator&, const std::string& state) { events.push_back("enter " + state); };
    engine::Delegate<void(Animator&, const std::string&)> onExit =
        [this](Animator&, const std::string& state) { events.push_back("exit " + state); };
    // Kept as a member because the destructor has to hand the same delegate to Remove.
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> onLog =
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning)
                warnings.push_back(message);
        };
};

TEST_F(AnimatorTest, PlayWritesThePoseAtOnceThenFollowsTheFrameTimeAndHoldsTheEnd) {
    animator.AddClips({SlideDoor()});
    ASSERT_TRUE(animator.HasState("Open"));
    ASSERT_TRUE(animator.Play("Open"));
    // Read before any frame has run: Play itself has already moved the door from its bind pose at
    // 5 to the first key.
    EXPECT_FLOAT_EQ(DoorX(), 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(DoorX(), 0.5f);
    Frames(2);
    EXPECT_FLOAT_EQ(DoorX(), 1.5f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
    // Seven frames in all make 1.75 s, past the end of the clip; the pose stays on the last key
    // and the state is not left.
    Frames(4);
    EXPECT_FLOAT_EQ(DoorX(), 2.0f);
    EXPECT_TRUE(animator.IsInState("Open"));
}

TEST_F(AnimatorTest, PlayAtAFractionAndLoopingStatesWrap) {
    animator.AddState("Spin", SlideDoor("Spin"), true);
    animator.Play("Spin", 0.5f);
    EXPECT_FLOAT_EQ(DoorX(), 1.0f);
    // Starting at fraction 0.5, three frames reach 0.5 + 0.75 = 1.25 s, which wraps to 0.25 s and
    // so x 0.5.
    Frames(3);  // 1.25 s into a 1 s loop
    EXPECT_FLOAT_EQ(DoorX(), 0.5f);
}

TEST_F(AnimatorTest, ChannelsDriveNodesByPathAndSkipMissingOnes) {
    engine::SceneObject& hinge = engine.scene().CreateObject("Hinge", &door);
    // Paths are followed from the animator's object down through its children. There is no
    // "Window" node, and its channel is dropped without a warning, since the same clip may drive
    // models that lack a part.
    animator.AddClips(
        {Clip("Swing", 1.0f,
              {Rotation("Door/Hinge", {0, 1}, {engine::IdentityRotation(), engine::Euler({0, 90, 0})}),
               Translation("Window", {0, 1}, {{0, 0, 0}, {1, 0, 0}}),
               Translation("", {0, 1}, {{0, 0, 0}, {0, 3, 0}})})});
    animator.Play("Swing");
    Frames(2);
    EXPECT_NEAR(std::abs(glm::dot(hinge.transform().localRotation(), engine::Euler({0, 45, 0}))), 1.0f,
                1e-6f);
    // The third channel moves the model itself: half of 3 after 0.5 s.
    EXPECT_FLOAT_EQ(model.transform().localPosition().y, 1.5f);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(AnimatorTest, ClipsOfOneTemplatePlayFromTheBindingRoot) {
    auto other = SlideDoor("Elsewhere");
    other->root = "Garage";
    engine::SceneObject& hinge = engine.scene().CreateObject("Hinge", &door);
    Animator& inner = hinge.AddComponent<Animator>();
    // The animator sits on the hinge, which has no "Door" below it; paths resolve from the model
    // only because of this.
    inner.bindingRoot = &model;
    // The second argument admits only clips whose root has that name, so the "Garage" clip adds no
    // state.
    inner.AddClips({SlideDoor(), other}, "Model");
    EXPECT_TRUE(inner.HasState("Open"));
    EXPECT_FALSE(inner.HasState("Elsewhere"));
    inner.Play("Open", 0.5f);
    EXPECT_FLOAT_EQ(DoorX(), 1.0f);
}

TEST_F(AnimatorTest, MalformedChannelIsLoggedAndTheRestPlays) {
    animator.AddClips(
        {Clip("Broken", 1.0f,
              {Translation("Door", {0, 1}, {{0, 0, 0}}), Translation("", {0, 1}, {{0, 0, 0}, {0, 2, 0}})})});
    animator.Play("Broken");
    Frames(2);
    EXPECT_FLOAT_EQ(model.transform().localPosition().y, 1.0f);
    // The rejected channel writes nothing, so the door is still in its bind pose.
    EXPECT_FLOAT_EQ(DoorX(), 5.0f);
    // One warning in total, although the clip was played and then sampled over two frames.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Door"), std::string::npos);
}

TEST_F(AnimatorTest, DefaultStateIsEnteredOnTheFirstFrame) {
    AddDoorStates();
    // Adding a default state does not enter it; that happens in the next step.
    EXPECT_EQ(animator.currentStateName(), "");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    EXPECT_FLOAT_EQ(DoorX(), 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"enter Closed"}));
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionOnceAndIsUsedUp) {
    AddDoorStates();
    animator.AddState("Slam", SlideDoor("Slam"));
    animator.AddTransition({"Open", "Slam", {{"Open"}}});  // would fire if the trigger stayed set
    Frames(1);
    animator.SetTrigger("Open");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Open");
    // The frame that takes the transition does not count towards the new state, so the slide first
    // moves one frame later, to 0.25 s and x 0.5.
    EXPECT_FLOAT_EQ(DoorX(), 0.0f) << "the new state starts at its beginning";
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Open");
    EXPECT_FLOAT_EQ(DoorX(), 0.5f);
    // The old state's exit is reported before the new state's enter.
    EXPECT_EQ(events, (std::vector<std::string>{"enter Closed", "exit Closed", "enter Open"}));
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    AddDoorStates();
    Frames(1);
    animator.SetTrigger("Open");
    animator.ResetTrigger("Open");
    Frames(2);
    EXPECT_EQ(animator.currentStateName(), "Closed");
}

TEST_F(AnimatorTest, BoolAndFloatConditionsMustAllHold) {
    // A state may have no clip; its transitions are still evaluated, which is all that this test
    // needs.
    animator.AddState("Idle", nullptr);
    animator.AddState("Walk", nullptr);
    animator.AddParameter("Enabled", AnimatorParameterType::Bool);
    animator.AddParameter("Speed", AnimatorParameterType::Float, 0.0f);
    animator.AddTransition(
        {"Idle",
         "Walk",
         {{"Enabled", AnimatorCondition::Mode::If}, {"Speed", AnimatorCondition::Mode::Greater, 0.5f}}});
    // The way back tests only the flag, so Speed can stay at 0.75 when Walk is left.
    animator.AddTransition({"Walk", "Idle", {{"Enabled", AnimatorCondition::Mode::IfNot}}});
    Frames(1);
    animator.SetBool("Enabled", true);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Idle") << "speed not above the threshold";
    animator.SetFloat("Speed", 0.75f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.75f);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Walk");
    animator.SetBool("Enabled", false);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, DampedFloatEasesTowardsItsValueOverFrames) {
    animator.AddState("Idle", nullptr);
    animator.AddState("Walk", nullptr);
    animator.AddParameter("Speed", AnimatorParameterType::Float, 0.0f);
    animator.AddParameter("Heading", AnimatorParameterType::Float, 0.0f);
    animator.AddTransition({"Idle", "Walk", {{"Speed", AnimatorCondition::Mode::Greater, 0.5f}}});
    Frames(1);
    // A spring of a 0.5 s damp time covers 1 - 2/e of the way in 0.25 s, 1 - 3/e^2 in 0.5 s.
    const float afterQuarter = 1.0f - 2.0f * 0.367879f;
    // The last two arguments are the damp time and the time to advance. The easing moves on with
    // each call, not with engine frames; the frames here only let the transition be evaluated.
    animator.SetFloat("Speed", 1.0f, 0.5f, 0.25f);
    EXPECT_NEAR(animator.GetFloat("Speed"), afterQuarter, 1e-3f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Heading"), 0.0f);  // each float eases on its own
    Frames(1);
    // The eased value is about 0.264, still below the 0.5 threshold. The second call brings it to
    // about 0.594, and the next frame takes the transition.
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.SetFloat("Speed", 1.0f, 0.5f, 0.25f);
    EXPECT_NEAR(animator.GetFloat("Speed"), 1.0f - 3.0f * 0.135335f, 1e-3f);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Walk");

    // A plain set ends the easing: the next damped set starts from rest.
    animator.SetFloat("Speed", 0.0f);
    // The expected value equals the very first one, which holds only if the speed built up by the
    // earlier easing was dropped along with the value.
    animator.SetFloat("Speed", 1.0f, 0.5f, 0.25f);
    EXPECT_NEAR(animator.GetFloat("Speed"), afterQuarter, 1e-3f);
    // So does re-enabling the animator, which puts the floats back to their defaults.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
    animator.SetFloat("Speed", 1.0f, 0.5f, 0.25f);
    EXPECT_NEAR(animator.GetFloat("Speed"), afterQuarter, 1e-3f);
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForThePlayedFraction) {
    AddDoorStates();
    // Without conditions, the exit time alone decides: the transition waits until the whole clip,
    // fraction 1.0, has been played.
    animator.AddTransition({"Open", "Closed", {}, true, 1.0f});
    Frames(1);
    animator.SetTrigger("Open");
    // The first of these four frames only enters "Open", so three of them advance the slide.
    Frames(4);  // 0.75 s of the 1 s slide
    EXPECT_EQ(animator.currentStateName(), "Open");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Closed");
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesEveryStateButNotItsOwnTarget) {
    AddDoorStates();
    animator.AddParameter("Close", AnimatorParameterType::Trigger);
    // Names no source state and so applies whichever state is current, except when "Closed"
    // already is.
    animator.AddTransition({"", "Closed", {{"Close"}}});
    animator.Play("Open");
    animator.SetTrigger("Close");
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    // Drops the events of the first transition, so that any entry seen afterwards comes from the
    // second trigger.
    events.clear();
    animator.SetTrigger("Close");
    Frames(1);
    EXPECT_TRUE(events.empty()) << "no re-entry into the current state";
}

TEST_F(AnimatorTest, RebindPutsTheBindPoseBackAndStartsOver) {
    AddDoorStates();
    animator.AddParameter("Flag", AnimatorParameterType::Bool);
    animator.Play("Open");
    animator.SetBool("Flag", true);
    Frames(2);
    EXPECT_FLOAT_EQ(DoorX(), 1.0f);
    animator.Rebind();
    // Pose, current state and parameters are all reset within Rebind, with no frame in between;
    // the default state is entered by the next one.
    EXPECT_FLOAT_EQ(DoorX(), 5.0f);
    EXPECT_EQ(animator.currentStateName(), "");
    EXPECT_FALSE(animator.GetBool("Flag"));
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Closed");

    // By now "Closed" has put the door at x 0. If Play recorded the bind pose anew, the following
    // Rebind would restore 0 and not 5.
    animator.Play("Open");
    animator.Rebind();
    EXPECT_FLOAT_EQ(DoorX(), 5.0f) << "the bind pose is the one from before the first play";
}

TEST_F(AnimatorTest, ReEnablingStartsFromTheDefaultStateWithDefaultParameters) {
    AddDoorStates();
    animator.AddParameter("Enabled", AnimatorParameterType::Bool);
    Frames(1);
    animator.SetTrigger("Open");
    animator.SetBool("Enabled", true);
    Frames(2);
    ASSERT_EQ(animator.currentStateName(), "Open");
    // Hides the whole object, where other tests disable only the component; both count as
    // re-enabling.
    model.SetActive(false);
    Frames(1);
    model.SetActive(true);
    // Parameters are back at their defaults as soon as the object is active, while the state
    // follows in the next frame.
    EXPECT_FALSE(animator.GetBool("Enabled"));
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Closed");
}

TEST_F(AnimatorTest, DisabledAnimatorDoesNotAdvance) {
    animator.AddClips({SlideDoor()});
    animator.Play("Open");
    animator.SetEnabled(false);
    Frames(2);
    // Play wrote x 0 before the animator was disabled; two running frames would have taken the
    // door to 1.
    EXPECT_FLOAT_EQ(DoorX(), 0.0f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersWarnAndChangeNothing) {
    AddDoorStates();
    Frames(1);
    EXPECT_FALSE(animator.HasState("Missing"));
    EXPECT_FALSE(animator.Play("Missing"));
    // Had this set the trigger after all, the next frame would open the door and the state check
    // below would fail.
    animator.SetBool("Open", true);  // a trigger, not a bool
    animator.SetFloat("Nope", 1.0f);
    animator.SetFloat("Open", 1.0f, 0.5f, 0.25f);  // a trigger, not a float
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Closed");
    // One warning each for the unknown state passed to Play, the bool call on a trigger, the
    // unknown float and the damped call on a trigger. HasState only asks and logs nothing.
    EXPECT_EQ(warnings.size(), 4u);
}

TEST_F(AnimatorTest, ExitCallbackMayDeactivateTheAnimatorsObject) {
    AddDoorStates();
    // Runs in the middle of the transition, before "Closed" is entered, so the animator must cope
    // with its object going inactive inside its own update.
    engine::Delegate<void(Animator&, const std::string&)> hideOnLeavingOpen = [](Animator& a,
                                                                                 const std::string& s) {
        if (s == "Open")
            a.gameObject().SetActive(false);
    };
    animator.OnStateExit.Add(hideOnLeavingOpen);
    animator.AddParameter("Close", AnimatorParameterType::Trigger);
    animator.AddTransition({"Open", "Closed", {{"Close"}}});
    animator.Play("Open");
    animator.SetTrigger("Close");
    Frames(1);
    EXPECT_FALSE(model.activeSelf());
}

TEST_F(AnimatorTest, EnterCallbackMayDestroyTheAnimator) {
    animator.AddClips({SlideDoor()});
    // Destroys the object while the animator is still reporting the event, so its code must not
    // touch its own members once the handler returns.
    engine::Delegate<void(Animator&, const std::string&)> destroy = [this](Animator& a, const std::string&) {
        engine.scene().DestroyImmediate(&a.gameObject());
    };
    animator.OnStateEnter.Add(destroy);
    Frames(2);
    // The model is the only root and the door goes with it. The fixture's references now point at
    // destroyed objects, so the check asks only the scene.
    EXPECT_EQ(engine.scene().rootCount(), 0u);
}

}  // namespace
