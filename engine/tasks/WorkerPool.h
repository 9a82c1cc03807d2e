#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace engine {

// A fixed set of threads for pure computations (image decoding and the like) that would hold a
// frame up. A job owns its inputs and touches nothing the main thread owns (scene objects,
// components, archives); its result, or the exception it threw, comes back through the future,
// which the main thread polls once a frame or waits on. Jobs start in the order they came.
//
// Shared() is the process's pool, made on first use and joined at exit. Destroying a pool lets
// the running jobs finish and drops those not started: their futures report broken_promise.
// This is not the frame loop's task list (TaskScheduler): nothing here runs on the main thread.
class WorkerPool {
public:
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static WorkerPool& Shared();
    // One thread fewer than the cores, so that the main thread keeps one; at least 1, at most 8.
    static int DefaultThreadCount();

    int threadCount() const { return static_cast<int>(threads_.size()); }

    template <typename Job>
    std::future<std::invoke_result_t<Job&>> Submit(Job job) {
        // std::function wants a copyable callable; the task itself is move-only.
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job&>()>>(std::move(job));
        auto result = task->get_future();
        Enqueue([task] { (*task)(); });
        return result;
    }

private:
    void Enqueue(std::function<void()> job);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine
