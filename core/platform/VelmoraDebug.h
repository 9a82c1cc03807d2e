#pragma once

namespace velmora {

// The app's debug logger. Its messages are deliberately discarded; diagnostics that must be seen
// go straight to the engine log.
struct VelmoraDebug {
    template <typename T>
    static void Log(const T& /*message*/) {}
    template <typename T>
    static void LogWarning(const T& /*message*/) {}
    template <typename T>
    static void LogError(const T& /*message*/) {}
    template <typename T>
    static void DeviceLog(const T& /*message*/) {}
};

}  // namespace velmora
