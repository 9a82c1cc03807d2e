#include "engine/archive/ArchiveOperation.h"

#include <chrono>
#include <thread>

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine::archive_detail {
namespace {

// The scheduler keeps the task alive between frames; nothing else needs to hold it.
Task StepEachFrame(std::function<bool()> step) {
    do {
        co_await NextFrame();
    } while (!step());
}

}  // namespace

void RunEachFrame(std::function<bool()> step) {
    if (!TaskScheduler::Current()) {
        while (!step())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return;
    }
    StepEachFrame(std::move(step));
}

}  // namespace engine::archive_detail
