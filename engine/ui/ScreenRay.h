#pragma once

#include "engine/math/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera;

// The ray through a screen point (pixels, origin at the lower-left corner). Without a camera the
// screen is the world of screen-space canvases: the ray starts at (x, y, 0) and runs along +z.
Ray ScreenRay(const Vector2& screenPoint, const Camera* camera);

}  // namespace engine
