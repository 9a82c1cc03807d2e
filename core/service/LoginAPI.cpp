/*
 * Joins the configured base address with fixed sign-in paths; none takes the service token part,
 * and only the deep-link overload adds a query.
 */
#include "core/service/LoginAPI.h"

#include "core/service/AddressParts.h"
#include "engine/web/UrlEncode.h"

namespace velmora {

using namespace address_parts;

std::string LoginAPI::ApiOTPLogin() const {
    return Base() + "/user/loginWithOtpOrPassword";
}

std::string LoginAPI::DeepLinkingLogin() const {
    return Base() + "/user/getUserIDForDeviceLogin";
}

std::string LoginAPI::DeepLinkingLogin(std::string_view token) const {
    // Encoded, so that a "+" or "&" in the link's token stays part of the value.
    return DeepLinkingLogin() + "?token=" + engine::UrlEncode(token);
}

std::string LoginAPI::ApiDeviceLogin() const {
    return Base() + "/device/login";
}

}  // namespace velmora
