#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct TaskState;

// A resumable step sequence written as a C++20 coroutine. The first step runs inside the call that
// starts the task; each co_await hands the rest to the frame loop. A Task value is a shared handle:
// copies name the same task, and Stop() ends it (its locals are destroyed at once).
class Task {
public:
    struct promise_type;

    Task() = default;

    bool IsValid() const { return state_ != nullptr; }
    // Finished normally, failed, or stopped.
    bool IsDone() const;
    bool IsStopped() const;
    void Stop();

    friend bool operator==(const Task& a, const Task& b) { return a.state_ == b.state_; }

private:
    friend class TaskScheduler;
    friend struct TaskAwaiter;
    explicit Task(std::shared_ptr<TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<TaskState> state_;
};

enum class TaskPhase { Update, EndOfFrame };

struct TaskState : std::enable_shared_from_this<TaskState> {
    std::coroutine_handle<> handle;
    bool done = false;
    bool stopped = false;
    bool running = false;
    std::shared_ptr<TaskState> continuation;  // the task awaiting this one

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState() {
        if (handle)
            handle.destroy();
    }
};

struct Task::promise_type {
    TaskState* state = nullptr;

    Task get_return_object() {
        auto shared = std::make_shared<TaskState>();
        shared->handle = std::coroutine_handle<promise_type>::from_promise(*this);
        state = shared.get();
        return Task(std::move(shared));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<promise_type> h) noexcept { h.promise().state->done = true; }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

// Suspends the current task until the frame loop finds the condition true in the given phase.
struct WaitAwaiter {
    TaskPhase phase;
    std::function<bool()> ready;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> h);
    void await_resume() const noexcept {}
};

// Resumes in the next frame's task step.
WaitAwaiter NextFrame();
// Resumes at the end of the current frame (after rendering).
WaitAwaiter EndOfFrame();
// Resumes once this many seconds of scaled game time have passed (checked from the next frame on).
WaitAwaiter WaitForSeconds(float seconds);
// The same in real time, unaffected by the time scale.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes at the first frame from the next one on where the condition holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);

// co_await of another task resumes when that task has finished or was stopped.
struct TaskAwaiter {
    Task child;
    bool await_ready() const noexcept { return child.IsDone(); }
    void await_suspend(std::coroutine_handle<Task::promise_type> h);
    void await_resume() const noexcept {}
};
inline TaskAwaiter operator co_await(Task task) {
    return TaskAwaiter{std::move(task)};
}

// Anything that reports its completion (a web request, an archive load) can be awaited.
template <typename T>
concept Completable = requires(const T& operation) {
    { operation.IsDone() } -> std::convertible_to<bool>;
};
template <Completable T>
WaitAwaiter WaitUntilDone(const T& operation) {
    return WaitAwaiter{TaskPhase::Update, [&operation] { return operation.IsDone(); }};
}
// Lets engine types such as web requests be awaited directly (found by argument lookup).
template <Completable T>
requires(!std::is_same_v<std::decay_t<T>, Task>) WaitAwaiter operator co_await(T& operation) {
    return WaitUntilDone(operation);
}

}  // namespace engine
