/*
 * Grows a low and a high corner over the mesh's positions; a mesh without positions gets a default
 * box.
 */
#include "engine/render/Mesh.h"

namespace engine {

Bounds Mesh::ComputeBounds() const {
    if (positions.empty())
        return {};
    Vector3 lo = positions.front();
    Vector3 hi = positions.front();
    for (const Vector3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::FromMinMax(lo, hi);
}

}  // namespace engine
