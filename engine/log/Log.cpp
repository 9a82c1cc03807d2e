/*
 * Delivers each message to stderr, then the open log file, then the listeners, using one
 * process-wide state built on first use. The helpers for each kind funnel into Write, which calls
 * the listeners synchronously.
 */
#include "engine/log/Log.h"

#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    std::ofstream file;
    bool echo = true;
    bool writing = false;  // a listener that logs must not recurse into the listeners
    Event<const std::string&, const std::string&, LogType> received;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Log";
}

void Log::Info(std::string_view message) {
    Write(LogType::Log, message);
}
void Log::Warning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogType::Error, message);
}
void Log::Exception(std::string_view message) {
    Write(LogType::Exception, message);
}

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& state = State();
    if (state.echo) {
        std::cerr << '[' << LogTypeName(type) << "] " << message << '\n';
    }
    if (state.file.is_open()) {
        state.file << '[' << LogTypeName(type) << "] " << message << '\n';
        state.file.flush();
    }
    // A message logged by a listener has already reached stderr and the file by here; only the
    // listeners are skipped.
    if (state.writing || state.received.Empty())
        return;
    state.writing = true;
    try {
        state.received.Invoke(std::string(message), std::string(stackTrace), type);
    } catch (...) {
        // Left set, the flag would keep later messages from every listener.
        state.writing = false;
        throw;
    }
    state.writing = false;
}

Event<const std::string&, const std::string&, LogType>& Log::MessageReceived() {
    return State().received;
}

void Log::SetFile(const std::filesystem::path& path) {
    std::error_code ec;
    // The error code overload reports a failure, such as an empty parent path, without throwing.
    std::filesystem::create_directories(path.parent_path(), ec);
    // Assigning the new stream closes the previous file; append mode keeps what the new one
    // already holds.
    State().file = std::ofstream(path, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

}  // namespace engine
