#pragma once

#include <cstdint>

namespace velmora {

// Which of the build configuration's two colours a themed component takes.
enum class ThemeColor : std::int32_t {
    PrimaryColor = 0,
    SecondaryColor = 1,
};

}  // namespace velmora
