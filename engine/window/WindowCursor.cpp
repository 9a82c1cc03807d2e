/*
 * Copies the state held by Cursor to SDL, calling it only for what differs from the values applied
 * last. Apply handles lock and visibility itself, then leaves the picture to ApplyImage, which
 * owns the SDL cursor it builds.
 */
#include "engine/window/WindowCursor.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/window/Window.h"

namespace engine {

WindowCursor::~WindowCursor() {
    if (cursor_)
        SDL_FreeCursor(cursor_);
}

void WindowCursor::Apply() {
    const CursorLockMode lock = Cursor::lockState();
    if (lock != lock_) {
        // Both modes are set on each change, so going from Locked to Confined releases one as it
        // takes the other.
        SDL_SetRelativeMouseMode(lock == CursorLockMode::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowGrab(window_.handle(), lock == CursorLockMode::Confined ? SDL_TRUE : SDL_FALSE);
        lock_ = lock;
    }
    if (Cursor::visible() != visible_) {
        visible_ = Cursor::visible();
        SDL_ShowCursor(visible_ ? SDL_ENABLE : SDL_DISABLE);
    }
    ApplyImage();
}

// Rebuilds the system cursor when the image, its pixels or the hot spot changed.
void WindowCursor::ApplyImage() {
    const TexturePtr& image = Cursor::texture();
    const int version = image ? image->version : 0;
    if (image.get() == image_ && version == imageVersion_ && Cursor::hotspot() == hotspot_)
        return;
    // Recorded before the checks below, so an unusable image is not tried again every frame.
    image_ = image.get();
    imageVersion_ = version;
    hotspot_ = Cursor::hotspot();
    if (cursor_) {
        // The default cursor takes over before the old one is freed, and stays if no new one can
        // be made.
        SDL_SetCursor(SDL_GetDefaultCursor());
        SDL_FreeCursor(cursor_);
        cursor_ = nullptr;
    }
    // Four bytes a pixel: a 32x32 image must hold exactly 4096.
    const bool usable = image && !image->empty() &&
                        image->pixels.size() == static_cast<std::size_t>(image->width) * image->height * 4;
    if (!usable)
        return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image->pixels.data()), image->width,
                                           image->height, 32, image->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return;
    // SDL refuses a hot spot outside the image; x = 40 on a 32 pixel wide image becomes 31.
    const int x = std::clamp(static_cast<int>(hotspot_.x), 0, image->width - 1);
    const int y = std::clamp(static_cast<int>(hotspot_.y), 0, image->height - 1);
    cursor_ = SDL_CreateColorCursor(surface, x, y);
    SDL_FreeSurface(surface);
    if (cursor_)
        SDL_SetCursor(cursor_);
}

}  // namespace engine
