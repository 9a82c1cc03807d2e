#include "engine/ui/ScreenRay.h"

namespace engine {

bool ScreenRay(const Vector2& screenPoint, const Camera* camera, Vector3& origin, Vector3& direction) {
    if (camera)
        return false;
    origin = Vector3(screenPoint, 0.0f);
    direction = kForward;
    return true;
}

}  // namespace engine
