#pragma once

#include <cstdint>
#include <string_view>

#include "engine/device/Device.h"

namespace velmora {

enum class XRPlatform : std::int32_t {
    HoloLens = 0,
    WindowsMR = 1,
    PC = 2,
    Mobile = 3,
    StandaloneExecutable = 4
};
enum class DevicePlatform : std::int32_t { Android = 0, iOS = 1, WSA = 2, StandaloneExecutable = 3 };
enum class DeviceType : std::int32_t { None = 0, iPad = 1 };

// The build-platform constants of this phone build, which the interface and the address
// builders branch on.
struct XRUtility {
    static constexpr XRPlatform Platform = XRPlatform::Mobile;
    static constexpr velmora::DevicePlatform DevicePlatform = velmora::DevicePlatform::Android;
    // Sent to the content service as "&platFormID=".
    static constexpr std::int32_t PlatformID = 5;

    static constexpr XRPlatform GetXRPlatform() { return Platform; }
    static constexpr velmora::DevicePlatform GetPlatform() { return DevicePlatform; }
    static constexpr std::int32_t GetPlatformID() { return PlatformID; }

    // iPad when the device model names one (case-sensitive), read afresh on every call.
    static velmora::DeviceType GetDeviceType() { return DeviceTypeOf(engine::Device::Model()); }
    static constexpr velmora::DeviceType DeviceTypeOf(std::string_view model) {
        return model.find("iPad") != std::string_view::npos ? velmora::DeviceType::iPad
                                                            : velmora::DeviceType::None;
    }
};

}  // namespace velmora
