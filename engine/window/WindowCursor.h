#pragma once

#include "engine/input/Cursor.h"
#include "engine/math/Math.h"

struct SDL_Cursor;

namespace engine {

class Window;
struct Texture;

// Applies the wanted cursor state (engine/input/Cursor) to a window once a frame: pointer lock,
// confinement, visibility and the cursor image with its hot spot.
class WindowCursor {
public:
    explicit WindowCursor(Window& window) : window_(window) {}
    ~WindowCursor();
    WindowCursor(const WindowCursor&) = delete;
    WindowCursor& operator=(const WindowCursor&) = delete;

    void Apply();

private:
    void ApplyImage();

    Window& window_;
    CursorLockMode lock_ = CursorLockMode::None;
    bool visible_ = true;
    const Texture* image_ = nullptr;
    int imageVersion_ = 0;
    Vector2 hotspot_{0.0f};
    SDL_Cursor* cursor_ = nullptr;
};

}  // namespace engine
