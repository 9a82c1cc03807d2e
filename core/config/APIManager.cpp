/*
 * Passes the configured service address and connection time-out to the engine when the component
 * awakes.
 */
#include "core/config/APIManager.h"

#include <chrono>

#include "engine/device/Device.h"
#include "engine/web/WebRequest.h"

namespace velmora {

void APIManager::Awake() {
    engine::Device::SetServiceAddress(appConfig.apiEndpoint);
    // Held as float seconds first so fractions survive the cast: 2.5 becomes 2500 milliseconds.
    const auto timeout = std::chrono::duration<float>(appConfig.connectTimeoutSeconds);
    engine::WebRequest::SetConnectTimeout(std::chrono::duration_cast<std::chrono::milliseconds>(timeout));
}

}  // namespace velmora
