/*
 * Fits an untouched box to the renderer's local bounds on waking, then builds a Bullet box from
 * half the size. The centre is not baked into the shape; ShapeCenter reports it separately.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderShape.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void BoxCollider::Awake() {
    const bool untouched = center == Vector3(0.0f) && size == Vector3(1.0f);
    const Renderer* renderer = GetComponent<Renderer>();
    if (!untouched || !renderer || renderer->localBounds().extents == Vector3(0.0f))
        return;
    center = renderer->localBounds().center;
    size = renderer->localBounds().size();
}

std::unique_ptr<ColliderShape> BoxCollider::BuildShape() {
    built_ = true;
    builtSize_ = size;
    // A negative size counts by its magnitude: (-2, 4, 1) gives half extents (1, 2, 0.5).
    const Vector3 half = glm::abs(size) * 0.5f;
    auto result = std::make_unique<ColliderShape>();
    auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // No rounding margin: the box's faces are exactly where its size puts them.
    box->setMargin(0.0f);
    result->shape = std::move(box);
    return result;
}

}  // namespace engine
