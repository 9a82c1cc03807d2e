#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The address with the value of every "token" query parameter ("?token=" or "&token=") cut
// out, up to the next "&" or "#", so that a request address can be logged without the service
// token.
std::string RedactToken(std::string_view address);

}  // namespace velmora
