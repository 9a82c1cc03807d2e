#pragma once

#include <string>
#include <string_view>

namespace engine {

// Percent-encodes every byte of the value except the unreserved characters (letters, digits,
// "-", ".", "_", "~"), so that any outside text can stand in an address's path or query.
std::string UrlEncode(std::string_view value);

}  // namespace engine
