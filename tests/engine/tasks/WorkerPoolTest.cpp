/*
 * Checks a fixed-size thread pool through the futures that Submit returns: results, exceptions and
 * dropped jobs are all read from there. The tests hold worker threads at known points with a
 * condition variable or with promises instead of sleeps, so the outcome does not hang on how fast
 * the machine is.
 */
#include "engine/tasks/WorkerPool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

using engine::WorkerPool;
using namespace std::chrono_literals;

// A latch with a time limit, so that a pool that runs jobs one at a time fails instead of hanging.
class Meeting {
public:
    explicit Meeting(int expected) : expected_(expected) {}
    bool ArriveAndWait() {
        std::unique_lock lock(mutex_);
        // Counting and waiting happen under one lock, which wait_for gives up while it blocks;
        // that lets the next thread in to arrive.
        ++arrived_;
        all_.notify_all();
        // The predicate is tested before blocking, so the last arrival returns true at once. False
        // means the count was still short after 10 seconds.
        return all_.wait_for(lock, 10s, [this] { return arrived_ >= expected_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable all_;
    int arrived_ = 0;
    const int expected_;
};

TEST(WorkerPoolTest, JobsRunOffTheCallingThreadAndHandBackTheirResults) {
    WorkerPool pool(3);
    EXPECT_EQ(pool.threadCount(), 3);
    std::vector<std::future<std::pair<int, std::thread::id>>> results;
    for (int i = 0; i < 200; ++i)
        results.push_back(pool.Submit([i] { return std::pair(i * i, std::this_thread::get_id()); }));
    std::set<std::thread::id> threads;
    for (int i = 0; i < 200; ++i) {
        const auto [square, thread] = results[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(square, i * i);
        threads.insert(thread);
    }
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0U);
    // An upper bound only: a quick worker may take many jobs, so fewer than three ids is a valid
    // outcome.
    EXPECT_LE(threads.size(), 3U);
}

TEST(WorkerPoolTest, JobsRunSideBySideUpToTheThreadCount) {
    WorkerPool pool(4);
    // With only three threads the fourth job could not start, and the first three would time out
    // and yield false.
    Meeting meeting(4);
    std::vector<std::future<bool>> met;
    for (int i = 0; i < 4; ++i)
        met.push_back(pool.Submit([&meeting] { return meeting.ArriveAndWait(); }));
    for (auto& result : met)
        EXPECT_TRUE(result.get());
}

TEST(WorkerPoolTest, AJobsExceptionComesBackThroughItsFuture) {
    WorkerPool pool(1);
    auto failed = pool.Submit([]() -> int { throw std::runtime_error("no pixels"); });
    auto next = pool.Submit([] { return 7; });
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_EQ(next.get(), 7);  // the thread survived the exception
}

TEST(WorkerPoolTest, DestroyingThePoolFinishesRunningJobsAndDropsQueuedOnes) {
    auto pool = std::make_unique<WorkerPool>(1);
    std::promise<void> started;
    std::promise<void> release;
    auto running = pool->Submit([&started, gate = release.get_future()] {
        started.set_value();
        gate.wait();
        return 1;
    });
    std::vector<std::future<int>> queued;
    for (int i = 0; i < 5; ++i)
        queued.push_back(pool->Submit([] { return 2; }));
    // Until the only worker has taken the first job, that job is still queued and would be dropped
    // with the rest.
    started.get_future().wait();

    // The destructor is expected to block on the running job, which waits for a release that this
    // thread gives further down, so it needs a thread of its own.
    std::thread destroyer([&pool] { pool.reset(); });
    // The queued jobs are dropped before the running one is let go.
    for (auto& job : queued) {
        ASSERT_EQ(job.wait_for(10s), std::future_status::ready);
        try {
            job.get();
            ADD_FAILURE() << "a queued job ran while the pool was being destroyed";
        } catch (const std::future_error& error) {
            EXPECT_EQ(error.code(), std::future_errc::broken_promise);
        }
    }
    release.set_value();
    destroyer.join();
    EXPECT_EQ(running.get(), 1);
}

}  // namespace
