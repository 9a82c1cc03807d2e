/*
 * Translates SDL key codes and mouse buttons into the engine's own values. Letters, digits and F1
 * to F12 are converted by arithmetic over contiguous ranges; the other keys go through a linear
 * table search. Both functions are stateless, and unmapped input yields a sentinel value.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_mouse.h>

#include <utility>

namespace engine {
namespace {

// Relies on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps, in SDL's order.
// SDLK_c is 2 past SDLK_a, so A plus 2 steps gives C.
KeyCode Offset(KeyCode first, std::int32_t steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// Both Enter keys yield Return, so callers cannot tell them apart.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_SPACE, KeyCode::Space},       {SDLK_RETURN, KeyCode::Return},
    {SDLK_KP_ENTER, KeyCode::Return},   {SDLK_ESCAPE, KeyCode::Escape},
    {SDLK_TAB, KeyCode::Tab},           {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete},     {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},         {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},     {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_UP, KeyCode::UpArrow},        {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LSHIFT, KeyCode::LeftShift},  {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LCTRL, KeyCode::LeftControl}, {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LALT, KeyCode::LeftAlt},      {SDLK_RALT, KeyCode::RightAlt},
};

}  // namespace

KeyCode KeyCodeFromSdl(std::int32_t sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return Offset(KeyCode::A, sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return Offset(KeyCode::Alpha0, sdlKeycode - SDLK_0);
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12)
        return Offset(KeyCode::F1, sdlKeycode - SDLK_F1);
    for (const auto& [sdl, key] : kNamedKeys) {
        if (sdl == sdlKeycode)
            return key;
    }
    return KeyCode::None;
}

// SDL numbers the middle button 2 and the right one 3, so subtracting one would swap them.
int MouseButtonFromSdl(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace engine
