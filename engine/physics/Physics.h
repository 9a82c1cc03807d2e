#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine {

struct RaycastHit {
    Vector3 point{0.0f};
    Vector3 normal{0.0f};  // unit normal of the surface that was hit, facing the ray's origin
    float distance = 0.0f;
    Ref<Collider> collider;
};

// Ray queries against the colliders of the running engine's scene. The world follows the scene:
// every query first takes the current transforms, so an object moved this frame is hit where it
// now stands. A collider whose shape holds the ray's origin is not hit by that ray.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Every layer except "Ignore Raycast" (layer 2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    // Longer rays, including unbounded ones, are cut to this length.
    static constexpr float kMaxRayLength = 10000.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit along the ray within maxDistance on the layers of layerMask; none when the
    // direction is zero or the distance is not positive.
    static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                             float maxDistance = kInfinity,
                                             int layerMask = kDefaultRaycastLayers);
    // Every collider the ray meets, one hit each (its nearest), nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
