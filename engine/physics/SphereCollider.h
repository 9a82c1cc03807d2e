#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere in the object's local space. Its radius grows with the largest of the object's scale
// axes, so it stays a sphere under any scale. Added to an object that has a renderer, it takes the
// renderer's local bounds (their centre, their largest half-extent) unless centre or radius were
// set before it awoke.
class SphereCollider : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    void Awake() override;

private:
    std::unique_ptr<ColliderShape> BuildShape() override;
    bool ShapeOutdated() const override { return !built_ || radius != builtRadius_; }
    Vector3 ShapeCenter() const override { return center; }

    bool built_ = false;
    float builtRadius_ = 0.0f;
};

}  // namespace engine
