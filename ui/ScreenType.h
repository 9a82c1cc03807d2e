#pragma once

#include <cstdint>

namespace velmora {

// Panel ids: 1 to 4 are the top-level panels of UIManager::GoToScreen, 5 to 8 the section
// sub-screens of the section panel.
enum class ScreenType : std::int32_t {
    None = 0,
    Home = 1,
    Login = 2,
    Logout = 3,
    Loading = 4,
    Image = 5,
    Video = 6,
    Space = 7,
    Contact = 8,
};

}  // namespace velmora
