/*
 * Registers a collider with its scene's physics world on enable and withdraws it on disable or
 * destruction.
 */
#include "engine/physics/Collider.h"

#include <utility>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider::~Collider() {
    if (world_)
        world_->Remove(*this, PhysicsWorld::Removal::Silent);
}

void Collider::OnEnable() {
    world_ = PhysicsWorld::ForScene(gameObject().scene());
    if (world_)
        world_->Add(*this);
}

void Collider::OnDisable() {
    // world_ is cleared before exit handlers run, so a nested disable finds null and does nothing.
    if (PhysicsWorld* world = std::exchange(world_, nullptr))
        world->Remove(*this, PhysicsWorld::Removal::WithTriggerExits);
}

}  // namespace engine
