/*
 * Plays a clip that slides a door and checks its position, the player's time and the number of end
 * events frame by frame. The expected values follow from the clip moving the door's x evenly from
 * 0 to 2 in one second, so a default frame of 0.25 s adds 0.5. The fixture keeps the model
 * inactive, so each test can set the player up before SetActive(true) starts it. The last test
 * does the same with an Animation component and an engine of its own.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/loop/Engine.h"
#include "engine/scene/Scene.h"
#include "tests/engine/animation/AnimationTestClips.h"

namespace {

using engine::TimelinePlayer;
using engine::TimelineWrapMode;

class TimelinePlayerTest : public ::testing::Test {
protected:
    // Deactivates the model before the timeline is assigned, so playback waits for a test to
    // activate it.
    TimelinePlayerTest() {
        model.SetActive(false);
        player.timeline = animtest::SlideDoor("Click");
        player.OnEnd.Add(onEnd);
    }

    // Steps of 0.25 s add up exactly in binary floating point, so four frames reach the one-second
    // end without rounding.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i)
            engine.Step(dt);
    }
    float DoorX() const { return door.transform().localPosition().x; }

    engine::Engine engine;
    engine::SceneObject& model = engine.scene().CreateObject("Model");
    engine::SceneObject& door = engine.scene().CreateObject("Door", &model);
    TimelinePlayer& player = model.AddComponent<TimelinePlayer>();
    int ends = 0;
    engine::Delegate<void(TimelinePlayer&)> onEnd = [this](TimelinePlayer&) { ++ends; };
};

TEST_F(TimelinePlayerTest, PlaysWhenActivatedAndReportsItsEndOnce) {
    Frames(2);
    EXPECT_FALSE(player.isPlaying());
    // A position outside the clip's range shows that activation itself applies the pose at time 0,
    // before any frame runs.
    door.transform().SetLocalPosition({9, 0, 0});
    model.SetActive(true);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FLOAT_EQ(DoorX(), 0.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(DoorX(), 1.5f);
    EXPECT_EQ(ends, 0);
    // The fourth frame reaches 1 s: the event fires, playing stops and the time returns to 0, but
    // the door is not moved back with it.
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.0f);
    EXPECT_FLOAT_EQ(DoorX(), 2.0f) << "the end pose stays";
    Frames(4);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelinePlayerTest, PauseHoldsAndPlayResumes) {
    model.SetActive(true);
    Frames(1);
    player.Pause();
    EXPECT_TRUE(player.isPaused());
    Frames(2);
    EXPECT_FLOAT_EQ(player.time(), 0.25f);
    player.Play();
    // Time goes on from the held 0.25 s to 0.5 s, which puts the door at 1.0; a restart would give
    // 0.5.
    Frames(1);
    EXPECT_FLOAT_EQ(DoorX(), 1.0f);
}

TEST_F(TimelinePlayerTest, SetTimeMovesThePoseAtOnceAndRewinds) {
    player.playOnAwake = false;
    model.SetActive(true);
    EXPECT_FALSE(player.isPlaying());
    player.SetTime(0.75f);
    EXPECT_FLOAT_EQ(DoorX(), 1.5f);
    player.SetTime(0.0f);
    EXPECT_FLOAT_EQ(DoorX(), 0.0f);
    // Times beyond the clip are clamped to its length, here 7 to 1.
    player.SetTime(7.0f);
    EXPECT_FLOAT_EQ(player.time(), 1.0f);
    Frames(2);
    EXPECT_EQ(ends, 0) << "not playing";
}

TEST_F(TimelinePlayerTest, DeactivatingStopsAndReactivatingPlaysFromTheStart) {
    model.SetActive(true);
    Frames(2);
    model.SetActive(false);
    EXPECT_FALSE(player.isPlaying());
    model.SetActive(true);
    EXPECT_FLOAT_EQ(player.time(), 0.0f);
    // One frame from the start gives 0.5; resuming at the earlier 0.5 s would give 1.5.
    Frames(1);
    EXPECT_FLOAT_EQ(DoorX(), 0.5f);
}

TEST_F(TimelinePlayerTest, StopEndsWithoutTheEndEvent) {
    model.SetActive(true);
    Frames(1);
    player.Stop();
    // Eight frames are 2 s, twice the clip's length, so a player still running would have reported
    // its end.
    Frames(8);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(TimelinePlayerTest, HoldStaysAtTheEndAndLoopNeverEnds) {
    player.wrapMode = TimelineWrapMode::Hold;
    model.SetActive(true);
    // The end is passed after four frames; the other four must neither fire the event again nor
    // move the time past 1.
    Frames(8);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 1.0f);

    player.Stop();
    player.wrapMode = TimelineWrapMode::Loop;
    player.Play();
    // 1.25 s wraps to 0.25 s, so the door is at 0.5. The count of 1 is left from the Hold run.
    Frames(5);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(DoorX(), 0.5f);
}

TEST_F(TimelinePlayerTest, TimelineWithoutAClipIsATimedWait) {
    player.timeline = nullptr;
    // With no timeline the length comes from duration, so the end falls on the second frame.
    player.duration = 0.5f;
    model.SetActive(true);
    Frames(1);
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
}

TEST(AnimationComponentTest, PlaysANamedClipOnceAndHoldsTheLastPose) {
    engine::Engine engine;
    engine::SceneObject& panel = engine.scene().CreateObject("Model");
    engine::SceneObject& door = engine.scene().CreateObject("Door", &panel);
    auto& animation = panel.AddComponent<engine::Animation>();
    animation.AddClip(animtest::SlideDoor("Close"));
    EXPECT_FALSE(animation.Play("Open"));
    ASSERT_TRUE(animation.Play("Close"));
    EXPECT_TRUE(animation.IsPlaying("Close"));
    for (int i = 0; i < 2; ++i)
        engine.Step(0.25f);
    EXPECT_FLOAT_EQ(door.transform().localPosition().x, 1.0f);
    // Passes the end after two of these frames; the rest show that the door keeps its last pose.
    for (int i = 0; i < 4; ++i)
        engine.Step(0.25f);
    EXPECT_FALSE(animation.isPlaying());
    EXPECT_FLOAT_EQ(door.transform().localPosition().x, 2.0f);
}

}  // namespace
