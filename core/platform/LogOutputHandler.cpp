#include "core/platform/LogOutputHandler.h"

#include "core/config/APIManager.h"
#include "core/service/RedactToken.h"
#include "core/state/VelmoraManager.h"
#include "engine/device/Device.h"
#include "engine/loop/Time.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"

namespace velmora {
namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty())
        return;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The line as it may leave the device: no service token in any form.
std::string Scrub(const std::string& text, const AppConfig& config) {
    std::string scrubbed = RedactToken(text);
    if (const VelmoraManager* state = VelmoraManager::Instance())
        ReplaceAll(scrubbed, state->UserToken(), "");
    ReplaceAll(scrubbed, config.logCollectionToken, "");
    return scrubbed;
}

}  // namespace

bool LogOutputHandler::TakeSendSlot() {
    const double now = engine::Time::realtimeSinceStartup();
    if (windowStart_ < 0.0 || now - windowStart_ >= 1.0) {
        windowStart_ = now;
        sentInWindow_ = 0;
    }
    if (sentInWindow_ >= kMaxPerSecond) {
        ++dropped_;
        return false;
    }
    ++sentInWindow_;
    return true;
}

void LogOutputHandler::Forward(const std::string& message, const std::string& stackTrace,
                               engine::LogType type) {
    const APIManager* api = APIManager::Instance();
    if (!api || api->appConfig.logCollectionAddress.empty())
        return;
    if (!TakeSendSlot())
        return;
    const AppConfig& config = api->appConfig;

    level = std::string(engine::LogTypeName(type));
    engine::WebForm form;
    form.AddField("LEVEL", level);
    form.AddField("Message", Scrub(message, config));
    form.AddField("Stack_Trace", Scrub(stackTrace, config));
    form.AddField("Device_Model", engine::Device::Model());

    std::string address = config.logCollectionAddress;
    ReplaceAll(address, "{token}", config.logCollectionToken);
    // The reply is not read and a failure is not reported: reporting it would log, and every
    // log line comes back here.
    engine::WebRequest::Post(address, form)->Send();
}

}  // namespace velmora
