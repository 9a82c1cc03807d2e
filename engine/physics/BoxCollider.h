#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An oriented box in the object's local space. Added to an object that has a renderer, it takes
// the renderer's local bounds as its centre and size unless they were set before it awoke.
class BoxCollider : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    void Awake() override;

private:
    std::unique_ptr<ColliderShape> BuildShape() override;
    bool ShapeOutdated() const override { return !built_ || size != builtSize_; }
    Vector3 ShapeCenter() const override { return center; }

    bool built_ = false;
    Vector3 builtSize_{0.0f};
};

}  // namespace engine
