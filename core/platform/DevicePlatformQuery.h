#pragma once

#include <string_view>

namespace velmora {

// Queries of the device's operating system for iOS builds.
struct DevicePlatformQuery {
    // The major version of an "iPhone OS x.y" text, -1 when it does not start with a digit.
    static int IOSVersion(std::string_view operatingSystem);
    static bool GetIfIOSDeviceIsSupported() { return false; }
};

}  // namespace velmora
