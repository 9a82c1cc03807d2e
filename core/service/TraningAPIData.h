#pragma once

#include <string>
#include <utility>

namespace velmora {

// A training query: its address and the key under which its reply is kept on the device.
struct TraningAPIData {
    std::string ApiUrl;
    std::string UniqueName;

    TraningAPIData() = default;
    TraningAPIData(std::string apiUrl, std::string uniqueName)
        : ApiUrl(std::move(apiUrl)), UniqueName(std::move(uniqueName)) {}
};

}  // namespace velmora
