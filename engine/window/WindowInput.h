#pragma once

#include <SDL.h>

namespace engine {

class Window;

// Feeds a window's keyboard, mouse and wheel events to Input, with the mouse position flipped
// to the engine's bottom-left origin.
class WindowInput {
public:
    explicit WindowInput(Window& window);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

private:
    void OnEvent(const SDL_Event& event);

    Window& window_;
};

}  // namespace engine
