/*
 * Tests rays against a bounded plane by meeting the endless plane first and then checking the hit
 * against the polygon in local x-z coordinates.
 */
#include "engine/ar/ARPlane.h"

#include <cmath>

#include "engine/ar/TrackableVisuals.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float kParallel = 1e-6f;

}  // namespace

Vector3 ARPlane::normal() const {
    return transform().up();
}

bool ARPlane::ContainsLocal(const Vector2& point) const {
    return boundary.size() >= 3 && ar_detail::PolygonContains(boundary, point);
}

std::optional<float> ARPlane::IntersectWithinPolygon(const Ray& ray) const {
    if (boundary.size() < 3)
        return std::nullopt;
    const Vector3 n = normal();
    const float facing = glm::dot(ray.direction, n);
    if (std::fabs(facing) < kParallel)
        return std::nullopt;
    // From 2 above a level plane, straight down, this is -2 / -1 = 2; from below looking up both
    // signs flip, so either side hits.
    const float distance = glm::dot(transform().position() - ray.origin, n) / facing;
    if (distance < 0.0f)
        return std::nullopt;
    const Vector3 local = transform().InverseTransformPoint(ray.GetPoint(distance));
    if (!ContainsLocal({local.x, local.z}))
        return std::nullopt;
    return distance;
}

}  // namespace engine
