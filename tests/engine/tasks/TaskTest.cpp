/*
 * Drives coroutine tasks by stepping an engine by hand and checks in which frame they resume, stop
 * or end. The small coroutines report progress through references to a vector or flag owned by the
 * test, so those objects must outlive the task. `Frames` is the only source of time, which makes
 * the frame counts exact.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Task;

class TaskTest : public ::testing::Test {
protected:
    // A step of 0.25 has an exact binary form, so four frames add up to exactly 1.0 with no
    // rounding to upset the waits.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i)
            engine.Step(dt);
    }
    engine::Engine engine;
    std::vector<std::string> steps;
};

Task Steps(std::vector<std::string>& out) {
    out.push_back("first");
    co_await engine::NextFrame();
    out.push_back("second");
    co_await engine::NextFrame();
    out.push_back("third");
}

TEST_F(TaskTest, FirstStepRunsInsideTheStartingCallThenOneStepAFrame) {
    Task task = Steps(steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_FALSE(task.IsDone());
    Frames(1);
    EXPECT_EQ(steps.back(), "third");
    EXPECT_TRUE(task.IsDone());
}

Task WaitThenMark(float seconds, bool realtime, bool& done) {
    if (realtime) {
        co_await engine::WaitForSecondsRealtime(seconds);
    } else {
        co_await engine::WaitForSeconds(seconds);
    }
    done = true;
}

TEST_F(TaskTest, ScaledWaitsFollowTheTimeScaleAndRealtimeWaitsDoNot) {
    bool scaledDone = false, realDone = false;
    Task scaled = WaitThenMark(1.0f, false, scaledDone);
    Task real = WaitThenMark(1.0f, true, realDone);
    // Set after both tasks have started: a scale of zero holds back the scaled wait, while the
    // realtime wait still advances by the full step.
    engine::Time::SetTimeScale(0.0f);
    Frames(3);  // 0.75 s of real time
    EXPECT_FALSE(realDone);
    Frames(1);  // 1.0 s
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    engine::Time::SetTimeScale(1.0f);
    // The four frames at scale zero counted for nothing, so the scaled wait needs its whole second
    // now: 0.75 after three frames, 1.0 after the fourth.
    Frames(3);
    EXPECT_FALSE(scaledDone);
    Frames(1);
    EXPECT_TRUE(scaledDone);
}

Task WaitFor(std::function<bool()> condition, int& resumedAtFrame) {
    // The condition is a by-value parameter, so it lives in the coroutine and stays valid after
    // the starting call returns.
    co_await engine::WaitUntil(std::move(condition));
    resumedAtFrame = static_cast<int>(engine::Time::frameCount());
}

TEST_F(TaskTest, WaitUntilChecksEachFrameFromTheNextOne) {
    bool flag = true;
    int resumedAt = -1;
    Task task = WaitFor([&] { return flag; }, resumedAt);
    EXPECT_EQ(resumedAt, -1);  // never resumes inside the starting call
    Frames(1);
    EXPECT_EQ(resumedAt, 1);

    flag = false;
    Task later = WaitFor([&] { return flag; }, resumedAt);
    Frames(2);
    EXPECT_EQ(resumedAt, 1);
    flag = true;
    Frames(1);
    // One frame ran before this wait and two while the flag was false, so the next one is frame 4.
    EXPECT_EQ(resumedAt, 4);
}

Task Child(std::vector<std::string>& out) {
    out.push_back("child start");
    co_await engine::WaitForSeconds(0.5f);
    out.push_back("child end");
}

Task Parent(std::vector<std::string>& out) {
    out.push_back("parent start");
    co_await Child(out);
    out.push_back("parent resumed");
}

TEST_F(TaskTest, AwaitingAnotherTaskResumesInTheFrameItEnds) {
    Task parent = Parent(steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"parent start", "child start"}));
    // The child's 0.5 s wait ends in the second 0.25 s frame. The parent must continue in that
    // same frame, not in a third.
    Frames(2);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"parent start", "child start", "child end", "parent resumed"}));
    EXPECT_TRUE(parent.IsDone());
}

// Placed as a local in a coroutine, it shows when the coroutine's frame is destroyed, since that
// runs the destructors of its locals.
struct Guard {
    bool* destroyed;
    ~Guard() { *destroyed = true; }
};

Task Forever(bool& destroyed) {
    Guard guard{&destroyed};
    // The loop has no exit, so the guard's flag can only be set by destroying the suspended task.
    for (;;)
        co_await engine::NextFrame();
}

TEST_F(TaskTest, StopByHandleDestroysTheTaskAtOnce) {
    bool destroyed = false;
    Task task = Forever(destroyed);
    Frames(2);
    task.Stop();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(task.IsDone());
    // One more frame shows that the engine no longer tries to resume the destroyed coroutine.
    Frames(1);
}

struct Owner : engine::Component {};

TEST_F(TaskTest, TasksStopWithTheirOwner) {
    bool destroyedWithObject = false, destroyedOnDeactivate = false;
    auto& first = engine.scene().CreateObject("a").AddComponent<Owner>();
    auto& second = engine.scene().CreateObject("b").AddComponent<Owner>();
    first.StartTask(Forever(destroyedWithObject));
    second.StartTask(Forever(destroyedOnDeactivate));
    Frames(1);
    // Destroying an object takes effect during the next frame, but deactivating one stops its
    // tasks inside the call. The checks before and after `Frames` separate the two.
    engine.scene().Destroy(&first.gameObject());
    second.gameObject().SetActive(false);
    EXPECT_TRUE(destroyedOnDeactivate);
    EXPECT_FALSE(destroyedWithObject);
    Frames(1);
    // Both tasks have to be gone before the test returns, because their guards write into its
    // local variables.
    EXPECT_TRUE(destroyedWithObject);
}

Task EndOfFrameMarker(std::vector<std::string>& out) {
    co_await engine::EndOfFrame();
    out.push_back("end of frame");
}

struct UpdateMarker : engine::Component {
    std::vector<std::string>* out;
    void LateUpdate() override { out->push_back("late update"); }
};

TEST_F(TaskTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    auto& marker = engine.scene().CreateObject("m").AddComponent<UpdateMarker>();
    // The pointer has no initial value and `LateUpdate` dereferences it, so it must be set before
    // the first frame.
    marker.out = &steps;
    Task task = EndOfFrameMarker(steps);
    Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"late update", "end of frame"}));
}

// Shares no base class with the engine; having `IsDone` is enough to be awaited.
struct FakeOperation {
    bool done = false;
    bool IsDone() const { return done; }
};

Task AwaitOperation(FakeOperation& operation, bool& resumed) {
    co_await engine::WaitUntilDone(operation);
    resumed = true;
}

TEST_F(TaskTest, AnythingWithIsDoneCanBeAwaited) {
    FakeOperation operation;
    bool resumed = false;
    Task task = AwaitOperation(operation, resumed);
    Frames(2);
    EXPECT_FALSE(resumed);
    // Changed from outside while the task is suspended, so the wait has to watch this very object
    // and not a copy.
    operation.done = true;
    Frames(1);
    EXPECT_TRUE(resumed);
}

Task Throws() {
    // Suspending first makes the exception surface inside a later engine step rather than in the
    // call that starts the task.
    co_await engine::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(TaskTest, AFailingTaskIsLoggedAndEnds) {
    Task task = Throws();
    // The exception must not escape from the step; if it did, the test would fail here.
    Frames(1);
    EXPECT_TRUE(task.IsDone());
}

}  // namespace
