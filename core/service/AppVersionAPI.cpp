/*
 * Builds the version-check address, which carries neither the service token nor the common query
 * part.
 */
#include "core/service/AppVersionAPI.h"

#include <charconv>

#include "core/service/AddressParts.h"

namespace velmora {

std::string AppVersionAPI::ApiVersionCheck(float version) const {
    char number[32];
    const auto written = std::to_chars(number, number + sizeof number, version);
    // to_chars writes no terminating null, so the text is cut at the returned pointer.
    return address_parts::Base() + "/version/checkVersionAvailability/" + std::string(number, written.ptr);
}

}  // namespace velmora
