/*
 * Opens an SDL window with an OpenGL context, tracks its drawable size and hands SDL's events to
 * the rest of the engine. Open acquires video, window and context in that order, undoing the
 * earlier steps when a later one fails; the constructor then takes both handles and publishes the
 * first size. From there PumpEvents keeps the size and the close flag current, and SwapBuffers
 * shows what was drawn.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/device/Device.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

bool Window::DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    if (!DisplayAvailable()) {
        error = "no display (DISPLAY is not set)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("cannot start SDL video");
        return nullptr;
    }
    // SDL reads these attributes while creating the window and context, so they must be set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window) {
        // The message is built before the clean-up, whose own SDL calls could replace the text
        // SDL_GetError returns.
        error = SdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SdlError("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {
    RefreshSize();
}

// SDL's video stays up until the process ends: quitting it unloads the X11 and GL libraries it
// loaded, whose own allocations would then read as leaks, and the next window loads them again.
Window::~Window() {
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void Window::RefreshSize() {
    // This is in pixels, not window units: a 1280x720 window on a display scaled by 2 gives
    // 2560x1440.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Device::SetScreenSize(width_, height_);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            closeRequested_ = true;
        // The size is refreshed before the event is passed on, so handlers already see the new
        // one.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            RefreshSize();
        EventReceived.Invoke(event);
    }
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
