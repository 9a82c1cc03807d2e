#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Sign-in addresses.
class LoginAPI {
public:
    // Form POST of "email" and "password" (a password or a one-time code).
    std::string ApiOTPLogin() const;
    // The user id of a deep-link token: GET with "?token=" and the token after it.
    std::string DeepLinkingLogin() const;
    // The same with the link's token appended, percent-encoded.
    std::string DeepLinkingLogin(std::string_view token) const;
    // The device sign-in page, opened in the system browser.
    std::string ApiDeviceLogin() const;
};

}  // namespace velmora
