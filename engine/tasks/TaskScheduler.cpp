/*
 * Keeps suspended coroutine tasks in one list and resumes them from the frame loop. A co_await on
 * a WaitAwaiter files the task's state, a phase and a condition with the current scheduler, and
 * RunPhase resumes the entries that are due. A task awaiting another task is not in that list: the
 * child's state holds it as its continuation, and Resume or Stop hands control back when the child
 * ends. Nothing here locks, so the work belongs on one thread.
 */
#include "engine/tasks/TaskScheduler.h"

#include <exception>
#include <string>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"

namespace engine {
namespace {

TaskScheduler*& CurrentScheduler() {
    static TaskScheduler* current = nullptr;
    return current;
}

constexpr double kTimeEpsilon = 1e-9;

}  // namespace

TaskScheduler::TaskScheduler() : previous_(CurrentScheduler()) {
    CurrentScheduler() = this;
}

TaskScheduler::~TaskScheduler() {
    // Unregister before stopping anything: a parent that Stop queues then goes to the previous
    // scheduler, not into this dying one.
    if (CurrentScheduler() == this)
        CurrentScheduler() = previous_;
    // Stop every waiting task so its locals are destroyed while the engine still stands.
    auto waiting = std::exchange(waiting_, {});
    for (Entry& entry : waiting)
        Stop(*entry.state);
}

TaskScheduler* TaskScheduler::Current() {
    return CurrentScheduler();
}

void TaskScheduler::Wait(std::shared_ptr<TaskState> state, TaskPhase phase, std::function<bool()> ready) {
    waiting_.push_back({std::move(state), phase, std::move(ready)});
}

void TaskScheduler::RunPhase(TaskPhase phase) {
    // Tasks that suspend again during this pass land in waiting_ and are looked at next time.
    std::vector<Entry> pass = std::exchange(waiting_, {});
    std::vector<Entry> keep;
    keep.reserve(pass.size());
    for (Entry& entry : pass) {
        // Checked as the pass reaches the entry, so a task stopped by one resumed earlier in the
        // same pass does not run.
        if (entry.state->stopped || entry.state->done)
            continue;
        if (entry.phase != phase || !entry.ready()) {
            keep.push_back(std::move(entry));
            continue;
        }
        Resume(entry.state);
    }
    // Entries kept from this pass stay ahead of those added during it.
    for (Entry& entry : waiting_)
        keep.push_back(std::move(entry));
    waiting_ = std::move(keep);
}

void TaskScheduler::Resume(const std::shared_ptr<TaskState>& state) {
    if (!state->handle || state->stopped || state->done)
        return;
    // While this is set, Stop only marks the task, because a coroutine frame cannot be destroyed
    // while it executes; the frame is then destroyed below.
    state->running = true;
    state->handle.resume();
    state->running = false;
    if ((state->done || state->stopped) && state->handle) {
        // Clearing the handle first keeps ~TaskState from destroying the frame a second time.
        std::exchange(state->handle, {}).destroy();
    }
    if ((state->done || state->stopped) && state->continuation) {
        const std::shared_ptr<TaskState> parent = std::move(state->continuation);
        Resume(parent);
    }
}

void TaskScheduler::Stop(TaskState& state) {
    if (state.done || state.stopped)
        return;
    state.stopped = true;
    if (!state.running && state.handle)
        std::exchange(state.handle, {}).destroy();
    if (state.continuation) {
        std::shared_ptr<TaskState> parent = std::move(state.continuation);
        if (TaskScheduler* scheduler = Current()) {
            // The parent is queued rather than resumed here, so it does not run inside the caller
            // of Stop.
            scheduler->Wait(std::move(parent), TaskPhase::Update, [] { return true; });
        }
    }
}

bool Task::IsDone() const {
    // An empty Task counts as done, so co_await on one never suspends and await_suspend can rely
    // on child.state_.
    return !state_ || state_->done || state_->stopped;
}
bool Task::IsStopped() const {
    return state_ && state_->stopped;
}
void Task::Stop() {
    if (state_)
        TaskScheduler::Stop(*state_);
}

// The exception ends here: the coroutine goes on to its final suspend, is marked done, and an
// awaiting parent resumes as after a normal finish.
void Task::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Exception(std::string("Task failed: ") + e.what());
    } catch (...) {
        Log::Exception("Task failed with an unknown error");
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> h) {
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (!scheduler) {
        Log::Error("A task waited with no frame loop running; it will not resume");
        return;
    }
    // The entry shares ownership, so the task lives on even if the caller dropped its Task handle.
    scheduler->Wait(h.promise().state->shared_from_this(), phase, std::move(ready));
}

void TaskAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> h) {
    child.state_->continuation = h.promise().state->shared_from_this();
}

WaitAwaiter NextFrame() {
    const long frame = Time::frameCount();
    return {TaskPhase::Update, [frame] { return Time::frameCount() > frame; }};
}

WaitAwaiter EndOfFrame() {
    return {TaskPhase::EndOfFrame, [] { return true; }};
}

WaitAwaiter WaitForSeconds(float seconds) {
    const long frame = Time::frameCount();
    const double until = Time::timeAsDouble() + seconds;
    // The tolerance absorbs rounding: with until at 2.5, a clock reading 2.4999999995 already
    // counts. Zero seconds still waits for the next frame.
    return {TaskPhase::Update, [frame, until] {
                return Time::frameCount() > frame && Time::timeAsDouble() + kTimeEpsilon >= until;
            }};
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    const long frame = Time::frameCount();
    const double until = Time::realtimeSinceStartup() + seconds;
    return {TaskPhase::Update, [frame, until] {
                return Time::frameCount() > frame && Time::realtimeSinceStartup() + kTimeEpsilon >= until;
            }};
}

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    const long frame = Time::frameCount();
    return {TaskPhase::Update,
            [frame, condition = std::move(condition)] { return Time::frameCount() > frame && condition(); }};
}

}  // namespace engine
