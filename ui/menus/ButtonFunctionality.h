#pragma once

#include <cstdint>

namespace velmora {

// What a press of one interaction-menu button does; the last four only close the menus and play
// the click.
enum class ButtonFunctionality : std::int32_t {
    MOVE_FUNCTION = 0,
    ROTATE_FUNCTION = 1,
    DELETE_FUNCTION = 2,
    BACK_FUNCTION = 3,
    REPLACE_OBJECT = 4,
    AR_TOGGLE = 5,
    BRINGUP_SLIDE = 6,
    START_TRAINING = 7,
    HOW_TO = 8,
};

}  // namespace velmora
