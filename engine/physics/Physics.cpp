/*
 * Passes ray queries to the physics world of the running engine's scene. Both entry points share
 * one helper and differ in whether they ask for the nearest hit or for all of them.
 */
#include "engine/physics/Physics.h"

#include "engine/loop/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

std::vector<RaycastHit> Cast(const Vector3& origin, const Vector3& direction, float maxDistance,
                             int layerMask, bool nearestOnly) {
    Engine* engine = Engine::Current();
    // Find never creates a world, so a query made with no engine, or before a collider was enabled
    // in the scene, comes back empty.
    PhysicsWorld* world = engine ? PhysicsWorld::Find(engine->scene()) : nullptr;
    if (!world)
        return {};
    return world->Raycast(origin, direction, maxDistance, layerMask, nearestOnly);
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask) {
    std::vector<RaycastHit> hits = Cast(origin, direction, maxDistance, layerMask, true);
    if (hits.empty())
        return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask) {
    return Cast(origin, direction, maxDistance, layerMask, false);
}

}  // namespace engine
