/*
 * Turns a screen point into a ray from the origin's camera and tests it against each plane the
 * plane manager lists. The origin and the plane manager are looked up on this component's own
 * object at every call.
 */
#include "engine/ar/ARRaycastManager.h"

#include <algorithm>

#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARSessionOrigin.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool ARRaycastManager::Raycast(const Vector2& screenPoint, std::vector<ARRaycastHit>& hits) const {
    hits.clear();
    const auto* origin = GetComponent<ARSessionOrigin>();
    const auto* planes = GetComponent<ARPlaneManager>();
    if (!origin || !origin->camera || !planes)
        return false;
    const Ray ray = origin->camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    for (const Ref<ARPlane>& plane : planes->trackables()) {
        // A listed reference can be null once its plane is destroyed.
        if (!plane)
            continue;
        if (const std::optional<float> distance = plane->IntersectWithinPolygon(ray))
            hits.push_back({ray.GetPoint(*distance), plane->transform().rotation(), *distance, plane});
    }
    // Planes at equal distance keep the order of the manager's list.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const ARRaycastHit& a, const ARRaycastHit& b) { return a.distance < b.distance; });
    return !hits.empty();
}

}  // namespace engine
