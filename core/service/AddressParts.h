#pragma once

#include <string>
#include <string_view>

// The common parts of content-service addresses, each appended exactly as written. Internal to
// the address builders.
namespace velmora::address_parts {

// The configuration's `apiEndpoint`; empty without a configuration.
std::string Base();
// "deviceType=ANDROID".
std::string_view Device();
// The configuration's `apiArgs`; empty without a configuration.
std::string Args();
// "&platFormID=" and the build's platform id.
std::string Platform();
// "&token=" and the current service token, percent-encoded; nothing after "=" when there is none.
std::string Token();

// Writes "<prefix><address>" to the engine log with the token's value cut out.
void LogAddress(std::string_view prefix, const std::string& address);

}  // namespace velmora::address_parts
