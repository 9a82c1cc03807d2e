#pragma once

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

// The mouse cursor's wanted state. Only the state lives here; the window reads it once a frame
// and applies it (hides the system cursor, grabs the pointer, shows the image with its hot spot).
class Cursor {
public:
    static CursorLockMode lockState();
    static void SetLockState(CursorLockMode mode);
    static bool visible();
    static void SetVisible(bool visible);

    // The image drawn for the cursor with the pixel of the image that points (from its top-left
    // corner); a null texture restores the system cursor.
    static void SetCursor(TexturePtr texture, Vector2 hotspot);
    static const TexturePtr& texture();
    static Vector2 hotspot();

    static void Reset();
};

}  // namespace engine
