/*
 * Finds the world box by transforming the eight corners of the local box, since under a rotation
 * any corner can become the outermost one.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

Bounds Renderer::bounds() const {
    const Matrix4 toWorld = transform().localToWorldMatrix();
    const Vector3 lo = localBounds_.min();
    const Vector3 hi = localBounds_.max();
    Vector3 min(std::numeric_limits<float>::max());
    Vector3 max(std::numeric_limits<float>::lowest());
    // Each bit of corner picks low or high on one axis: 5 (binary 101) gives hi.x, lo.y, hi.z.
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                            (corner & 4) ? hi.z : lo.z);
        const Vector3 world(toWorld * Vector4(local, 1.0f));
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Bounds::FromMinMax(min, max);
}

}  // namespace engine
