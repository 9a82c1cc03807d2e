#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// Common face of the archive's asynchronous operations: done or not, a progress from 0 to 1, and
// an error text that is empty on success. Any operation can be awaited from a task with
// `co_await WaitUntilDone(*operation)`.
class ArchiveOperation {
public:
    ArchiveOperation() = default;
    ArchiveOperation(const ArchiveOperation&) = delete;
    ArchiveOperation& operator=(const ArchiveOperation&) = delete;
    virtual ~ArchiveOperation() = default;

    bool IsDone() const { return done_; }
    float Progress() const { return done_ ? 1.0f : progress_; }
    bool Succeeded() const { return done_ && error_.empty(); }
    const std::string& Error() const { return error_; }

protected:
    void SetProgress(float progress) { progress_ = progress; }
    void Finish(std::string error) {
        error_ = std::move(error);
        done_ = true;
    }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
};

namespace archive_detail {

// Runs `step` once a frame, from the frame after this call on, until it returns true. Without a
// running frame loop (tools, fuzzing) the steps run before this returns, a millisecond apart,
// since they may be waiting on worker threads.
void RunEachFrame(std::function<bool()> step);

}  // namespace archive_detail
}  // namespace engine
