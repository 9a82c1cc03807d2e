#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace engine {

// Maps an SDL key code (SDL_Keycode, the `sym` of a key event) to the engine's key;
// KeyCode::None for keys the engine does not know.
KeyCode KeyCodeFromSdl(std::int32_t sdlKeycode);

// Maps an SDL mouse button (SDL_BUTTON_LEFT, ...) to the engine's index (0 left, 1 right,
// 2 middle); -1 for other buttons.
int MouseButtonFromSdl(std::uint8_t sdlButton);

}  // namespace engine
