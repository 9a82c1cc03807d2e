/*
 * Starts tweens on objects, materials, UI rectangles and plain setters, steps the engine and
 * compares the values with hand-worked ones. Tweens and the time scale are static state shared by
 * all tests, so the fixture clears them around each test and installs the tween system on its own
 * engine. Creating a tween changes nothing yet: each frame first uses up the delay, then moves the
 * value, and runs the completion after the end value is set. Tweens end by finishing, by being
 * stopped, or when their target or linked object goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vector3;

class TweenTest : public ::testing::Test {
protected:
    // Clears tweens left from elsewhere before hooking into this engine, so ActiveCount() starts
    // from zero.
    TweenTest() {
        Tween::StopAll();
        Tween::Install(engine);
    }
    // Runs before the members are destroyed, so the tweens are dropped while object and engine
    // still exist. The time scale would otherwise stay at 0 for the next test.
    ~TweenTest() override {
        Tween::StopAll();
        engine::Time::SetTimeScale(1.0f);
    }

    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i)
            engine.Step(dt);
    }
    float X() const { return object.transform().position().x; }

    engine::Engine engine;
    engine::SceneObject& object = engine.scene().CreateObject("Panel");
};

TEST_F(TweenTest, EasesStartAtZeroEndAtOneAndBendAsNamed) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // The points are worked from the usual formulas. InOutQuad at 0.25 is 2 * 0.25² = 0.125,
    // InOutCubic there is 4 * 0.25³ = 0.0625, and OutBack at 0.5 exceeds 1 because it overshoots
    // before settling.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(engine::Evaluate(c.ease, c.at), c.expected, 1e-5f);
    }
}

TEST_F(TweenTest, DelayedMoveReadsItsStartWhenTheDelayEndsAndLandsOnTheTarget) {
    Tween::Move(object, {4, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(1);
    object.transform().SetPosition({2, 0, 0});  // moved while the tween waits
    Frames(1);                                  // the delay ends exactly: progress 0
    // Still at 2, so the start was read now and not at creation, when x was 0. Half the tween then
    // gives 2 + (4 - 2) * 0.5 = 3.
    EXPECT_FLOAT_EQ(X(), 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 4.0f);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LeftoverOfTheDelayCountsTowardTheTween) {
    Tween::Value(0, 10, 1.0f,
                 [&](float v) {
                     object.transform().SetPosition({v, 0, 0});
                 })
        .SetDelay(0.1f)
        .SetEase(Ease::Linear);
    // The frame lasts 0.25 s and the delay takes 0.1 s of it, so 0.15 s counts: 10 * 0.15 = 1.5.
    // Dropping the rest would leave x at 0.
    Frames(1);
    EXPECT_NEAR(X(), 1.5f, 1e-5f);
}

TEST_F(TweenTest, EasedTweenAppliesTheCurveBetweenItsEnds) {
    Tween::MoveLocal(object, {8, 0, 0}, 1.0f).SetEase(Ease::InQuad);
    // Halfway, InQuad gives 0.5² = 0.25, and 8 * 0.25 = 2.
    Frames(2);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 8.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::Move(object, {4, 0, 0}, 1.0f);
    // OutQuad gives 0.75 at the halfway point, so 4 * 0.75 = 3; a linear tween would be at 2.
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3.0f);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheEndValueIsSet) {
    int completions = 0;
    float seenAtCompletion = -1;
    auto handle = Tween::Scale(object, {2, 2, 2}, 0.5f).OnComplete([&] {
        ++completions;
        // Read inside the callback to prove the order: the final scale is already applied when
        // completion runs.
        seenAtCompletion = object.transform().localScale().x;
    });
    Frames(1);
    EXPECT_TRUE(handle.IsActive());
    // The tween ends on the second frame in total; the four that follow would expose a repeated
    // completion.
    Frames(5);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(seenAtCompletion, 2.0f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(object.transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ZeroLengthTweenJumpsOnItsFirstFrame) {
    int completions = 0;
    // With no length there is no progress to compute from elapsed time, so the first frame goes
    // straight to the end value and completes.
    Tween::MoveLocal(object, {0, 5, 0}, 0.0f).OnComplete([&] { ++completions; });
    EXPECT_EQ(object.transform().localPosition().y, 0.0f) << "nothing moves before the frame";
    Frames(1);
    EXPECT_EQ(object.transform().localPosition().y, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StopByIdEndsWithoutCompletingAndLeavesTheValue) {
    bool completed = false;
    auto handle =
        Tween::Move(object, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    // A value tween accepts a null setter and simply runs out its time. It checks that stopping by
    // id hits one tween and spares the others.
    auto other = Tween::Value(0, 1, 1.0f, nullptr);
    Frames(2);
    EXPECT_TRUE(Tween::Stop(handle.id()));
    EXPECT_FALSE(Tween::Stop(handle.id())) << "a stopped tween is gone";
    Frames(4);
    // Two of four frames had run, so x stays at 4 * 0.5 = 2 through the later frames.
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(other.IsActive()) << "the other tween ran to its end";
    // Id 0 matches no tween.
    EXPECT_FALSE(Tween::Stop(0));
}

TEST_F(TweenTest, StopTargetStopsOnlyThatObjectsAndMaterialsTweens) {
    engine::SceneObject& other = engine.scene().CreateObject("Other");
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", {1, 1, 1, 1});
    Tween::Move(object, {4, 0, 0}, 1.0f);
    Tween::Scale(object, {2, 2, 2}, 1.0f);
    Tween::Move(other, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::Color(material, {0, 0, 0, 0}, 1.0f);
    Frames(1);
    // The result is the number of tweens stopped: the move and the scale, but not the move on
    // other.
    EXPECT_EQ(Tween::StopTarget(&object), 2);
    EXPECT_EQ(Tween::StopTarget(material.get()), 1);
    // Taken after the stop, so any later change would come from a tween that is still running.
    const engine::Color colour = material->GetColor("_Color");
    Frames(4);
    EXPECT_LT(X(), 4.0f);
    EXPECT_FLOAT_EQ(other.transform().position().x, 4.0f);
    EXPECT_EQ(material->GetColor("_Color"), colour);
    EXPECT_EQ(Tween::StopTarget(nullptr), 0);
}

TEST_F(TweenTest, ZeroTimeScalePausesTweensUnlessTheyIgnoreIt) {
    engine::SceneObject& realtime = engine.scene().CreateObject("Realtime");
    Tween::Move(object, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::Move(realtime, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    engine::Time::SetTimeScale(0.0f);
    // Two frames of 0.25 s give the realtime tween half its length, x = 2, while the scaled one
    // sees no time pass.
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(realtime.transform().position().x, 2.0f);
    engine::Time::SetTimeScale(1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(TweenTest, DelayFollowsTheTimeScaleToo) {
    // Zero length makes the delay the whole lifetime. The four frames below last 1 s, so a delay
    // counted in unscaled time would have ended the tween.
    Tween::Value(0, 1, 0.0f, nullptr).SetDelay(0.5f);
    engine::Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweenSilently) {
    bool completed = false;
    Tween::Move(object, {4, 0, 0}, 1.0f).OnComplete([&] { completed = true; });
    Frames(1);
    engine.scene().Destroy(&object);
    // Together with the first frame this is 1.5 s, past the tween's one second, so a completion
    // that survived the destruction would have run.
    Frames(5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LinkedSetterTweenEndsWithItsObject) {
    std::vector<float> values;
    // A plain setter has no target object, so SetLink supplies the one whose life bounds the
    // tween.
    Tween::Value(0, 1, 1.0f, [&](float v) { values.push_back(v); }).SetLink(object);
    Frames(1);
    engine.scene().DestroyImmediate(&object);
    Frames(3);
    // The single value is from the frame before the destruction; the setter is not called
    // afterwards.
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(TweenTest, LoopsRestartFromTheStartAndEndlessLoopsNeverComplete) {
    std::vector<float> values;
    int completions = 0;
    Tween::Value(0, 1, 0.5f, [&](float v) { values.push_back(v); })
        .SetEase(Ease::Linear)
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    Frames(4);
    // Four frames give five values because the restart sets the start value too: 0.5 and 1.0 in
    // the first round, 0.0 at the restart, then 0.5 and 1.0 again. Completion waits for the last
    // round.
    EXPECT_EQ(values, (std::vector<float>{0.5f, 1.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(completions, 1);

    auto endless = Tween::Value(0, 1, 0.5f, nullptr).SetLoops(-1);
    // 40 frames are 10 s, or 20 rounds of 0.5 s.
    Frames(40);
    EXPECT_TRUE(endless.IsActive());
}

TEST_F(TweenTest, RotateByTurnsAboutTheOwnAxesAndKeepsGoingWhenLooping) {
    object.transform().SetLocalRotation(engine::Euler({0, 0, 90}));
    Tween::RotateBy(object, {0, 90, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
    Frames(10);  // 2.5 turns of 90 degrees about the object's own up axis
    // Multiplying the turn on the right applies it about the object's own axes. Each round goes on
    // from where the last one ended, so 2.5 * 90 = 225 degrees; restarting from the first rotation
    // would give 45.
    const engine::Quaternion expected = engine::Euler({0, 0, 90}) * engine::Euler({0, 225, 0});
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(object.transform().localRotation(), expected)), 1.0f, 1e-5f);
}

TEST_F(TweenTest, RotateReachesTheTargetRotation) {
    const engine::Quaternion target = engine::Euler({0, 90, 0});
    Tween::Rotate(object, target, 0.5f);
    Frames(2);
    EXPECT_NEAR(std::abs(glm::dot(object.transform().rotation(), target)), 1.0f, 1e-6f);
}

TEST_F(TweenTest, ColourTweensThroughAMaterialOrASetter) {
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_EmissionColor", {1, 1, 1, 1});
    Tween::Color(material, {0, 0, 0, 0}, 1.0f, "_EmissionColor").SetEase(Ease::Linear);
    engine::Color imageColour{1, 0, 0, 0};
    // The getter supplies the start value and the setter takes each new one, so anything that can
    // be read and written can be tweened. Only alpha differs between the ends, and it is 0.5
    // halfway.
    Tween::To([&] { return imageColour; }, [&](engine::Color c) { imageColour = c; },
              engine::Color{1, 0, 0, 1}, 1.0f)
        .SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(material->GetColor("_EmissionColor"), (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(imageColour, (engine::Color{1, 0, 0, 0.5f}));

    // The tween must not keep the material alive. After three of four frames the image tween is
    // the one still counted.
    material.reset();  // a released material ends its tween
    Frames(1);
    EXPECT_EQ(Tween::ActiveCount(), 1);
}

TEST_F(TweenTest, AnchoredPositionSlidesAUiRectangle) {
    engine::RectTransform& panel = engine::RectTransform::Create(object, "Settings");
    panel.SetAnchoredPosition({0, -400});
    Tween::AnchoredPosition(panel, {0, 0}, 0.3f);
    // The first frame covers 0.25 of 0.3 s and stops short of the target; the second passes the
    // end and lands exactly on it.
    Frames(1);
    EXPECT_GT(panel.anchoredPosition().y, -400.0f);
    EXPECT_LT(panel.anchoredPosition().y, 0.0f);
    Frames(1);
    EXPECT_EQ(panel.anchoredPosition(), engine::Vector2(0, 0));
    Tween::AnchoredPosition(panel, {0, -400}, 1.0f);
    // A tween on a RectTransform is found through its game object.
    EXPECT_EQ(Tween::StopTarget(&panel.gameObject()), 1);
}

TEST_F(TweenTest, TweenStartedByACompletionFirstMovesNextFrame) {
    Tween::MoveLocal(object, {1, 0, 0}, 0.25f).OnComplete([&] {
        // Started inside the frame that ends the first tween. Were it advanced in that same frame,
        // its whole 0.25 s would pass at once and x would already be 2.
        Tween::MoveLocal(object, {2, 0, 0}, 0.25f).SetEase(Ease::Linear);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 2.0f);
}

}  // namespace
