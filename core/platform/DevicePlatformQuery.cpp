#include "core/platform/DevicePlatformQuery.h"

#include <string>

#include "engine/log/Log.h"

namespace velmora {

int DevicePlatformQuery::IOSVersion(std::string_view operatingSystem) {
    std::string version(operatingSystem);
    constexpr std::string_view prefix = "iPhone OS ";
    for (auto at = version.find(prefix); at != std::string::npos; at = version.find(prefix)) {
        version.erase(at, prefix.size());
    }
    engine::Log::Info("versionString " + version);
    if (version.empty() || version[0] < '0' || version[0] > '9') return -1;
    return version[0] - '0';
}

}  // namespace velmora
