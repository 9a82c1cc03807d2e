#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
struct ColliderShape;

// Base of the shapes that the physics queries see. A collider takes part while it is active and
// enabled (the enabled flag is the component's own); its layer is its object's layer. A trigger
// reports every collider that overlaps it through OnTriggerEnter and OnTriggerExit on the
// components of both objects; raycasts hit triggers and solid colliders alike.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider() = default;

private:
    friend class PhysicsWorld;

    // The shape in the collider's own space, or null when there is nothing to collide with.
    virtual std::unique_ptr<ColliderShape> BuildShape() = 0;
    // True when the shape's parameters changed since the last BuildShape.
    virtual bool ShapeOutdated() const = 0;
    // Where the shape's origin sits in the object's local space.
    virtual Vector3 ShapeCenter() const { return Vector3(0.0f); }

    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
