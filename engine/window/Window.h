#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// The desktop window: SDL2 with an OpenGL 3.3 core context made current on the calling thread.
// Its drawable size is the screen size the engine sees (Device::SetScreenSize).
class Window {
public:
    struct Options {
        std::string title = "Velmora";
        int width = 1280;
        int height = 720;
        bool hidden = false;  // for tests: a context without showing anything
    };

    // Null, with the reason, when there is no display or no GL 3.3 core context.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    // Whether a display server is named in the environment ($DISPLAY or $WAYLAND_DISPLAY).
    static bool DisplayAvailable();

    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles pending events: a close request, size changes; every event is also passed on.
    void PumpEvents();
    bool closeRequested() const { return closeRequested_; }
    void SwapBuffers();
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Window* handle() const { return window_; }

    // Each SDL event as it is pumped, for input handling.
    Event<const SDL_Event&> EventReceived;

private:
    Window(SDL_Window* window, void* context);
    void RefreshSize();

    SDL_Window* window_;
    void* context_;
    int width_ = 0;
    int height_ = 0;
    bool closeRequested_ = false;
};

}  // namespace engine
