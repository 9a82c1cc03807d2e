#pragma once

#include "engine/math/Math.h"

namespace engine {

class Camera;

// The ray through a screen point (pixels, origin at the lower-left corner). Without a camera the
// screen is the world of screen-space canvases: the ray starts at (x, y, 0) and runs along +z.
bool ScreenRay(const Vector2& screenPoint, const Camera* camera, Vector3& origin, Vector3& direction);

}  // namespace engine
