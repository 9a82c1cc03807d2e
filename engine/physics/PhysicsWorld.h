#pragma once

// Internal to engine/physics: the Bullet collision world of one scene. Not for use outside this
// folder; the public face is Collider and Physics.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/Physics.h"

namespace engine {

class Scene;

// The colliders of one scene in a Bullet collision world. It is made for the running engine's
// scene when the first collider there is enabled, steps the trigger pairs once a frame after
// LateUpdate, and lives until that engine goes.
class PhysicsWorld {
public:
    enum class Removal { WithTriggerExits, Silent };

    // The world of the scene, made on first use when the scene is the running engine's; null for
    // any other scene.
    static PhysicsWorld* ForScene(const Scene& scene);
    // The world of the scene if there is one.
    static PhysicsWorld* Find(const Scene& scene);

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    // Takes the collider out; with trigger exits, each of its overlaps ends with OnTriggerExit.
    void Remove(Collider& collider, Removal removal);

    // Hits of one ray, nearest first; only the nearest when nearestOnly is set.
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                    int layerMask, bool nearestOnly);
    // Compares this frame's overlaps with the last frame's and sends the enters and exits.
    void UpdateTriggers();

private:
    struct Body {
        std::uint64_t serial = 0;
        std::unique_ptr<ColliderShape> shape;
        btCollisionObject object;
        bool built = false;
        bool inWorld = false;
        btVector3 scaling{0, 0, 0};
    };
    // A pair of overlapping colliders, keyed by their registration serials in ascending order.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> first;
        Ref<Collider> second;
    };
    enum class TriggerEvent { Enter, Exit };

    void Sync();
    void SyncBody(Collider& collider, Body& body);
    std::map<PairKey, Pair> FindOverlaps();
    // Sends the event to both sides. Events raised by the handlers (a collider disabled inside
    // OnTriggerEnter) wait until both sides have had this one, so each side sees enter before exit.
    void Deliver(TriggerEvent event, const Pair& pair);
    static void Send(TriggerEvent event, const Pair& pair);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btCollisionWorld world_;
    std::unordered_map<Collider*, std::unique_ptr<Body>> bodies_;
    std::uint64_t nextSerial_ = 1;
    std::map<PairKey, Pair> overlaps_;
    std::deque<std::pair<TriggerEvent, Pair>> pending_;
    bool delivering_ = false;
};

}  // namespace engine
