/*
 * Sizes a sphere from the object's renderer when it awakes and builds the Bullet shape on request.
 * Awake only writes the public fields; BuildShape reads them and records the radius used, which
 * ShapeOutdated later compares.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Bullet scales a sphere by the x axis only; this one takes the largest axis instead.
class UniformlyScaledSphere : public btSphereShape {
public:
    using btSphereShape::btSphereShape;

    void setLocalScaling(const btVector3& scaling) override {
        // Signs are dropped before comparing: scale (1, -3, 2) becomes (3, 3, 3).
        const btVector3 magnitude = scaling.absolute();
        const btScalar largest = std::max({magnitude.x(), magnitude.y(), magnitude.z()});
        btSphereShape::setLocalScaling(btVector3(largest, largest, largest));
    }
};

}  // namespace

void SphereCollider::Awake() {
    const bool untouched = center == Vector3(0.0f) && radius == 0.5f;
    const Renderer* renderer = GetComponent<Renderer>();
    if (!untouched || !renderer || renderer->localBounds().extents == Vector3(0.0f))
        return;
    const Vector3 extents = glm::abs(renderer->localBounds().extents);
    center = renderer->localBounds().center;
    radius = std::max({extents.x, extents.y, extents.z});
}

std::unique_ptr<ColliderShape> SphereCollider::BuildShape() {
    built_ = true;
    // Recorded before the checks, so a zero radius that gives no shape isn't reported as outdated
    // again.
    builtRadius_ = radius;
    // Written as a negated comparison so NaN is refused along with zero.
    if (!(std::fabs(radius) > 0.0f) || !std::isfinite(radius))
        return nullptr;
    auto result = std::make_unique<ColliderShape>();
    result->shape = std::make_unique<UniformlyScaledSphere>(std::fabs(radius));
    return result;
}

}  // namespace engine
