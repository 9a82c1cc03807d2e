#pragma once

#include "engine/math/Math.h"

namespace engine {

// One finger as the gesture code sees it: where it is, where it was last frame and where it
// went down. Positions are screen pixels, origin bottom left, y up (those of engine::Input).
struct Finger {
    int index = 0;  // the touch's finger id
    Vector2 screenPosition{0.0f};
    Vector2 lastScreenPosition{0.0f};
    Vector2 startScreenPosition{0.0f};
    bool startedOverUI = false;  // a UI element lay under the point where it went down
    bool down = false;           // went down this frame
    bool up = false;             // lifted this frame (still listed in that frame)

    Vector2 screenDelta() const { return screenPosition - lastScreenPosition; }
};

}  // namespace engine
