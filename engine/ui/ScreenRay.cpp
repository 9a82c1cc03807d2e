/*
 * A null camera is a valid argument here and selects the straight screen-space ray.
 */
#include "engine/ui/ScreenRay.h"

#include "engine/render/Camera.h"

namespace engine {

Ray ScreenRay(const Vector2& screenPoint, const Camera* camera) {
    if (camera)
        return camera->ScreenPointToRay(Vector3(screenPoint, 0.0f));
    return Ray(Vector3(screenPoint, 0.0f), kForward);
}

}  // namespace engine
