#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

// The engine log: every line goes to stderr (unless muted), to the log file once one is set, and
// to the listeners of MessageReceived (message, stack trace, kind). Rich-text tags pass through.
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    static Event<const std::string&, const std::string&, LogType>& MessageReceived();

    // Appends every later line to the file (created with its folder when missing).
    static void SetFile(const std::filesystem::path& path);
    static void SetEchoToStderr(bool echo);
};

}  // namespace engine
