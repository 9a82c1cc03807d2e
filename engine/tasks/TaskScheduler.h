#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tasks/Task.h"

namespace engine {

// Holds the suspended tasks and resumes each when its condition holds, once per phase of a frame.
class TaskScheduler {
public:
    TaskScheduler();
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // The scheduler of the running engine; tasks suspend into it.
    static TaskScheduler* Current();

    void Wait(std::shared_ptr<TaskState> state, TaskPhase phase, std::function<bool()> ready);
    void RunPhase(TaskPhase phase);
    std::size_t waitingCount() const { return waiting_.size(); }

    static void Resume(const std::shared_ptr<TaskState>& state);
    static void Stop(TaskState& state);

private:
    struct Entry {
        std::shared_ptr<TaskState> state;
        TaskPhase phase;
        std::function<bool()> ready;
    };
    std::vector<Entry> waiting_;
    TaskScheduler* previous_ = nullptr;
};

}  // namespace engine
