/*
 * Mirrors the enabled colliders of a scene as Bullet collision objects and answers rays and
 * trigger overlaps from them. Add just registers a body; Sync brings its shape and pose up to
 * date, and both Raycast and UpdateTriggers run it before they ask Bullet anything. UpdateTriggers
 * compares the pairs found now with overlaps_, and Remove takes pairs out of that same map. Both
 * hand their events to Deliver, whose queue lets handlers disable colliders while events are going
 * out. A static map owns the world until the engine's frame hook is dropped.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/loop/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// Smallest scale handed to Bullet: a zero scale would make the shapes divide by zero.
constexpr float kMinScale = 1e-6f;

std::unordered_map<const Scene*, std::unique_ptr<PhysicsWorld>>& Worlds() {
    static std::unordered_map<const Scene*, std::unique_ptr<PhysicsWorld>> worlds;
    return worlds;
}

// Held by the engine's frame hook: when the engine drops its hooks, the scene's world goes too.
class WorldOwner {
public:
    explicit WorldOwner(const Scene* scene) : scene_(scene) {}
    WorldOwner(const WorldOwner&) = delete;
    WorldOwner& operator=(const WorldOwner&) = delete;
    ~WorldOwner() { Worlds().erase(scene_); }

private:
    const Scene* scene_;
};

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

// Collects the nearest hit on each collider the ray meets, on the layers of the mask. With
// nearestOnly it shortens the ray to the nearest hit so far, as Bullet's closest-hit query does.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(int layerMask, bool nearestOnly) : layerMask_(layerMask), nearestOnly_(nearestOnly) {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const int layer = ColliderOf(object)->gameObject().layer();
        // The range check comes first because shifting by a negative count or by 32 or more is
        // undefined. With the mask ~(1 << 2), layer 2 tests bit 4, gets 0 and is skipped.
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask_) & (1u << layer)) != 0;
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        // A shape that holds the origin is met at once: such a ray is not said to hit it.
        if (result.m_hitFraction <= 0.0f)
            return m_closestHitFraction;
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace)
            normal = object->getWorldTransform().getBasis() * normal;
        // A triangle mesh can report several triangles for one ray, so an existing entry is
        // replaced only by a smaller fraction.
        auto [it, added] = hits_.try_emplace(object, Hit{result.m_hitFraction, normal});
        if (!added && result.m_hitFraction < it->second.fraction)
            it->second = Hit{result.m_hitFraction, normal};
        // After a hit at 0.6 and then one at 0.3, the limit is 0.3 and Bullet can skip whatever
        // lies beyond. Without nearestOnly it stays at full length, so farther colliders are still
        // reported.
        if (nearestOnly_)
            m_closestHitFraction = std::min(m_closestHitFraction, result.m_hitFraction);
        m_collisionObject = object;
        return m_closestHitFraction;
    }

    struct Hit {
        btScalar fraction;
        btVector3 normal;
    };
    const std::unordered_map<const btCollisionObject*, Hit>& hits() const { return hits_; }

private:
    int layerMask_;
    bool nearestOnly_;
    std::unordered_map<const btCollisionObject*, Hit> hits_;
};

// Collects the colliders whose shapes touch or cut into one object's shape.
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    explicit OverlapCollector(const btCollisionObject& self) : self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &self_ && ContactResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        const btCollisionObject* a = first->getCollisionObject();
        // Bullet may pass this object on either side of the contact, so the other one has to be
        // picked out.
        const btCollisionObject* other = a == &self_ ? second->getCollisionObject() : a;
        // Bullet also reports points that are close but still apart, with a positive distance. One
        // collider can be added several times here; FindOverlaps merges the repeats.
        if (point.getDistance() <= 0.0f)
            found_.push_back(ColliderOf(other));
        return 0.0f;
    }

    const std::vector<Collider*>& found() const { return found_; }

private:
    const btCollisionObject& self_;
    std::vector<Collider*> found_;
};

}  // namespace

PhysicsWorld* PhysicsWorld::Find(const Scene& scene) {
    auto it = Worlds().find(&scene);
    return it == Worlds().end() ? nullptr : it->second.get();
}

PhysicsWorld* PhysicsWorld::ForScene(const Scene& scene) {
    if (PhysicsWorld* world = Find(scene))
        return world;
    Engine* engine = Engine::Current();
    if (!engine || &engine->scene() != &scene)
        return nullptr;
    PhysicsWorld* world = Worlds().emplace(&scene, std::make_unique<PhysicsWorld>()).first->second.get();
    auto owner = std::make_shared<WorldOwner>(&scene);
    // The lambda shares the owner, so the world pointer stays valid as long as the hook exists.
    // Destroying the last copy erases the map entry and with it the world.
    engine->AddHook(FramePhase::AfterLateUpdate, [world, owner] { world->UpdateTriggers(); });
    return world;
}

PhysicsWorld::PhysicsWorld()
    : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &configuration_) {}

PhysicsWorld::~PhysicsWorld() {
    // bodies_ is declared after world_ and so is destroyed before it; the objects must leave
    // Bullet's world first. Clearing world_ in each collider keeps its later disable or destructor
    // from calling into a dead world.
    for (auto& [collider, body] : bodies_) {
        if (body->inWorld)
            world_.removeCollisionObject(&body->object);
        collider->world_ = nullptr;
    }
}

void PhysicsWorld::Add(Collider& collider) {
    auto body = std::make_unique<Body>();
    // Serials are not reused, so a collider that is disabled and enabled again forms new pairs and
    // gets fresh enter events.
    body->serial = nextSerial_++;
    body->object.setUserPointer(&collider);
    bodies_[&collider] = std::move(body);
}

void PhysicsWorld::Remove(Collider& collider, Removal removal) {
    auto it = bodies_.find(&collider);
    if (it == bodies_.end())
        return;
    const std::uint64_t serial = it->second->serial;
    if (it->second->inWorld)
        world_.removeCollisionObject(&it->second->object);
    bodies_.erase(it);

    // Ended pairs are collected first and sent after the loop, because a handler may disable
    // another collider, and that nested Remove would change overlaps_ in mid-iteration.
    std::vector<Pair> ended;
    for (auto pair = overlaps_.begin(); pair != overlaps_.end();) {
        if (pair->first.first == serial || pair->first.second == serial) {
            ended.push_back(pair->second);
            pair = overlaps_.erase(pair);
        } else {
            ++pair;
        }
    }
    if (removal == Removal::WithTriggerExits) {
        for (const Pair& pair : ended)
            Deliver(TriggerEvent::Exit, pair);
    }
}

void PhysicsWorld::SyncBody(Collider& collider, Body& body) {
    // body.built is checked as well because enabling a collider again gives it a new, empty Body
    // while the collider itself still regards its shape as current.
    if (!body.built || collider.ShapeOutdated()) {
        body.built = true;
        // The object leaves the world before BuildShape's result replaces, and thereby frees, the
        // shape it points to.
        if (body.inWorld)
            world_.removeCollisionObject(&body.object);
        body.inWorld = false;
        body.shape = collider.BuildShape();
        // Zero can never equal a clamped scale, so the new shape is sure to get setLocalScaling
        // below.
        body.scaling = btVector3(0, 0, 0);
        if (body.shape)
            body.object.setCollisionShape(body.shape->shape.get());
    }
    if (!body.shape)
        return;
    const Transform& transform = collider.transform();
    const Vector3 origin = transform.TransformPoint(collider.ShapeCenter());
    const Vector3 scale = transform.lossyScale();
    if (!IsFinite(origin) || !IsFinite(scale)) {
        // A broken pose would poison Bullet's bounding-volume tree: the collider sits out until fixed.
        if (body.inWorld)
            world_.removeCollisionObject(&body.object);
        body.inWorld = false;
        return;
    }
    // Mirroring is dropped and flat axes are kept barely open: a scale of (-2, 0, 1) becomes (2,
    // 1e-6, 1).
    const btVector3 scaling = ToBullet(glm::max(glm::abs(scale), Vector3(kMinScale)));
    if (scaling != body.scaling) {
        body.shape->shape->setLocalScaling(scaling);
        body.scaling = scaling;
    }
    const Quaternion rotation = transform.rotation();
    body.object.setWorldTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(origin)));
    // Adding comes after the transform is set, since Bullet computes the object's first bounding
    // box from it.
    if (!body.inWorld) {
        world_.addCollisionObject(&body.object);
        body.inWorld = true;
    }
}

void PhysicsWorld::Sync() {
    for (auto& [collider, body] : bodies_)
        SyncBody(*collider, *body);
    world_.updateAabbs();
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction,
                                              float maxDistance, int layerMask, bool nearestOnly) {
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, which a plain length <= 0 test would let through.
    if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance > 0.0f) || !IsFinite(origin))
        return {};
    const Vector3 unit = direction / length;
    // An infinite distance becomes 10000 here, which keeps the end point finite.
    const float reach = std::min(maxDistance, Physics::kMaxRayLength);
    Sync();
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + unit * reach);
    RayCollector collector(layerMask, nearestOnly);
    world_.rayTest(from, to, collector);

    std::vector<RaycastHit> hits;
    for (const auto& [object, hit] : collector.hits()) {
        // Fractions run along the shortened ray: with a reach of 50, a fraction of 0.2 is a
        // distance of 10.
        const float distance = hit.fraction * reach;
        hits.push_back(
            {origin + unit * distance, FromBullet(hit.normal.normalized()), distance, ColliderOf(object)});
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // The collector can still hold several colliders here, because a farther one met before the
    // nearest stays in its map.
    if (nearestOnly && hits.size() > 1)
        hits.resize(1);
    return hits;
}

std::map<PhysicsWorld::PairKey, PhysicsWorld::Pair> PhysicsWorld::FindOverlaps() {
    std::map<PairKey, Pair> overlaps;
    for (auto& [collider, body] : bodies_) {
        if (!collider->isTrigger || !body->inWorld)
            continue;
        OverlapCollector collector(body->object);
        world_.contactTest(&body->object, collector);
        for (Collider* other : collector.found()) {
            // Colliders on the same object do not trigger each other.
            if (&other->gameObject() == &collider->gameObject())
                continue;
            const std::uint64_t otherSerial = bodies_.at(other)->serial;
            // Serials 7 and 3 give the key (3, 7) whichever side is the trigger, so two triggers
            // that find each other make one pair.
            Collider* low = body->serial < otherSerial ? collider : other;
            Collider* high = low == collider ? other : collider;
            overlaps.try_emplace({std::min(body->serial, otherSerial), std::max(body->serial, otherSerial)},
                                 Pair{low, high});
        }
    }
    return overlaps;
}

void PhysicsWorld::UpdateTriggers() {
    Sync();
    std::map<PairKey, Pair> current = FindOverlaps();
    std::vector<Pair> exits;
    std::vector<PairKey> enters;
    for (const auto& [key, pair] : overlaps_) {
        if (!current.contains(key))
            exits.push_back(pair);
    }
    for (const auto& [key, pair] : current) {
        if (!overlaps_.contains(key))
            enters.push_back(key);
    }
    // The new state is stored before anything is sent, so a Remove called from a handler edits the
    // current pairs.
    overlaps_ = std::move(current);

    for (const Pair& pair : exits)
        Deliver(TriggerEvent::Exit, pair);
    // A handler may have ended a pair already (by disabling a collider); it then gets no enter.
    for (const PairKey& key : enters) {
        auto it = overlaps_.find(key);
        if (it != overlaps_.end()) {
            // The pair is copied because a handler may erase its map entry while the event is
            // being sent.
            const Pair pair = it->second;
            Deliver(TriggerEvent::Enter, pair);
        }
    }
}

void PhysicsWorld::Deliver(TriggerEvent event, const Pair& pair) {
    pending_.emplace_back(event, pair);
    // A call made from inside a handler just queues its event and returns; the outermost call's
    // loop sends it later, in order.
    if (delivering_)
        return;
    delivering_ = true;
    while (!pending_.empty()) {
        const auto [next, nextPair] = pending_.front();
        pending_.pop_front();
        Send(next, nextPair);
    }
    delivering_ = false;
}

void PhysicsWorld::Send(TriggerEvent event, const Pair& pair) {
    const auto notify = [event](const Ref<Collider>& self, const Ref<Collider>& other) {
        if (!self || !other)
            return;
        // The receivers are copied first because a handler may add or remove components while the
        // loop runs.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : self->gameObject().components())
            receivers.emplace_back(component.get());
        for (const Ref<Component>& receiver : receivers) {
            // Both references are read again on each turn, since an earlier handler may have
            // destroyed either one. A lost target ends the loop; a lost receiver is merely
            // skipped.
            Collider* target = other.Get();
            if (!target)
                return;
            Component* component = receiver.Get();
            if (!component)
                continue;
            if (event == TriggerEvent::Enter) {
                component->OnTriggerEnter(*target);
            } else {
                component->OnTriggerExit(*target);
            }
        }
    };
    notify(pair.first, pair.second);
    notify(pair.second, pair.first);
}

}  // namespace engine
