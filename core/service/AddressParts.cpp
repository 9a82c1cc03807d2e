/*
 * Supplies the pieces that the address builders join into request addresses, each read afresh from
 * the configuration or app state on every call, so a changed token shows up in the next address
 * built.
 */
#include "core/service/AddressParts.h"

#include "core/config/APIManager.h"
#include "core/platform/XRUtility.h"
#include "core/service/RedactToken.h"
#include "core/state/VelmoraManager.h"
#include "engine/log/Log.h"
#include "engine/web/UrlEncode.h"

namespace velmora::address_parts {

std::string Base() {
    const APIManager* api = APIManager::Instance();
    return api ? api->GetAppConfig().apiEndpoint : std::string();
}

std::string_view Device() {
    return AppConfig::DEVICE_ANDROID;
}

std::string Args() {
    const APIManager* api = APIManager::Instance();
    return api ? api->GetAppConfig().apiArgs() : std::string();
}

std::string Platform() {
    return "&platFormID=" + std::to_string(XRUtility::PlatformID);
}

std::string Token() {
    const VelmoraManager* state = VelmoraManager::Instance();
    // Encoding keeps a "&" or "#" inside the token from ending the value early, which RedactToken
    // also relies on.
    return "&token=" + (state ? engine::UrlEncode(state->UserToken()) : std::string());
}

void LogAddress(std::string_view prefix, const std::string& address) {
    engine::Log::Info(std::string(prefix) + RedactToken(address));
}

}  // namespace velmora::address_parts
