/*
 * Gives the storage tests scoped helpers for capturing log lines and forcing write failures, plus
 * small functions for raw file access. The two classes act on process-wide state in their
 * constructors and undo it in their destructors, so the enclosing block decides how long the
 * effect lasts.
 */
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "tests/support/TempFolder.h"

namespace storage_test {

using test_support::TempFolder;

// Every log line written while it lives.
class LogCapture {
public:
    LogCapture() { engine::Log::MessageReceived().Add(handler_); }
    ~LogCapture() { engine::Log::MessageReceived().Remove(handler_); }
    // The handler holds `this`, so a copy would still append to the original object's lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<engine::LogType, std::string>>& lines() const { return lines_; }
    int Count(engine::LogType type, const std::string& message) const {
        return static_cast<int>(std::count(lines_.begin(), lines_.end(), std::pair(type, message)));
    }
    int CountOf(engine::LogType type) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [&](const auto& line) { return line.first == type; }));
    }

private:
    std::vector<std::pair<engine::LogType, std::string>> lines_;
    engine::Delegate<void(const std::string&, const std::string&, engine::LogType)> handler_ =
        [this](const std::string& message, const std::string&, engine::LogType type) {
            lines_.emplace_back(type, message);
        };
};

// While it lives, this process cannot make a file larger than `bytes`: a write past that fails
// part-way, like a disk that fills up in the middle of a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // By default SIGXFSZ ends the process. Ignoring it first makes an oversized write return
        // an error instead.
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        // Only the soft limit is lowered, because an unprivileged process cannot raise its hard
        // limit again.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so a read that follows sees all the
    // bytes. Parent folders must already exist.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    // Subfolders are listed by name but not entered.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting lets callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace storage_test
