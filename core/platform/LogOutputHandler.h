#pragma once

#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"

namespace velmora {

// Forwards the engine's log lines, with the device model, to a log-collection service while
// enabled. Off unless the configuration names the service's address; "{token}" in the address
// stands for the configured input token. At most kMaxPerSecond lines a second are sent, service
// tokens are cut out of every line, and the forwarder's own traffic is never forwarded.
class LogOutputHandler : public engine::Component {
public:
    static constexpr int kMaxPerSecond = 5;

    std::string level;

    void OnEnable() override { engine::Log::MessageReceived().Add({this, &LogOutputHandler::Forward}); }
    void OnDisable() override { engine::Log::MessageReceived().Remove({this, &LogOutputHandler::Forward}); }

    // Lines dropped by the rate limit since the component was created.
    int droppedLines() const { return dropped_; }

private:
    void Forward(const std::string& message, const std::string& stackTrace, engine::LogType type);
    bool TakeSendSlot();

    double windowStart_ = -1.0;
    int sentInWindow_ = 0;
    int dropped_ = 0;
};

}  // namespace velmora
