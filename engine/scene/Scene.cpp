/*
 * Creates objects, finds them, runs the frame callbacks and destroys in stages. Destroy only marks
 * and queues a target; ProcessDestroys later tears it down, which runs callbacks and clears its
 * lifetime flag, then detaches it into a graveyard. Memory is released last, once the flat
 * component list has dropped its raw pointers. That list shrinks only in CollectGraveyard, so
 * ProcessDestroys must not be called from inside a frame callback loop.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
    // DestroyNow removes the root from roots_, so the loop advances by itself and also takes roots
    // that OnDestroy handlers create.
    while (!roots_.empty())
        DestroyNow(*roots_.back());
    CollectGraveyard();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& created = *object;
    created.parent_ = parent;
    // Set directly, since a new object has no components or children to notify.
    created.activeInHierarchy_ = !parent || parent->activeInHierarchy_;
    (parent ? parent->children_ : roots_).push_back(std::move(object));
    return created;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, SceneObject* parent) {
    SceneObject& object = CreateObject(prefab.name + "(Clone)", parent);
    // Build inactive so every component awakes with the whole tree in place.
    object.SetActive(false);
    if (prefab.build)
        prefab.build(object);
    object.SetActive(prefab.active);
    return object;
}

SceneObject& Scene::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                                SceneObject* parent) {
    SceneObject& object = CreateObject(prefab.name + "(Clone)", parent);
    object.SetActive(false);
    // Placed after parenting, so the pose is relative to the world, and before build, so code
    // there already sees it.
    object.transform().SetPositionAndRotation(position, rotation);
    if (prefab.build)
        prefab.build(object);
    object.SetActive(prefab.active);
    return object;
}

// Null, dead and already queued objects are ignored, so repeated calls queue an object once.
void Scene::Destroy(SceneObject* object) {
    if (!object || object->destroyRequested_ || !object->IsAlive())
        return;
    object->destroyRequested_ = true;
    pendingObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyRequested_ || !component->IsAlive())
        return;
    component->destroyRequested_ = true;
    Touch();  // lookups skip it from now on
    pendingComponents_.emplace_back(component);
}

// Tears down and detaches at once, but the memory stays until the next CollectGraveyard, so the
// component list never holds a dangling pointer in between.
void Scene::DestroyImmediate(SceneObject* object) {
    if (object && object->IsAlive())
        DestroyNow(*object);
}

void Scene::ProcessDestroys() {
    // OnDestroy handlers may destroy more; keep going until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // The queue is swapped out first because OnDestroy handlers may append to it, which would
        // invalidate the iteration. Targets that died earlier in the pass read as null through
        // their Ref and are skipped.
        auto components = std::exchange(pendingComponents_, {});
        for (Ref<Component>& component : components) {
            if (Component* target = component.Get())
                DestroyNow(*target);
        }
        auto objects = std::exchange(pendingObjects_, {});
        for (Ref<SceneObject>& object : objects) {
            if (SceneObject* target = object.Get())
                DestroyNow(*target);
        }
    }
    CollectGraveyard();
}

void Scene::TearDown(Component& component) {
    if (!component.IsAlive())
        return;
    // Order matters: the component is deactivated first, OnDestroy runs only if it had awoken, and
    // the lifetime flag drops last so that references to it still resolve inside those callbacks.
    component.Deactivate();
    if (component.awoken_)
        component.OnDestroy();
    component.StopAllTasks();
    component.MarkDestroyed();
}

void Scene::TearDown(SceneObject& object) {
    if (!object.IsAlive())
        return;
    // Marked before any callback runs, so Find skips the object and a Destroy call on it from a
    // handler does nothing.
    object.destroyRequested_ = true;
    // Indexed with the size read anew each time, because callbacks may add components or children
    // and reallocate these vectors.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        TearDown(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        TearDown(*object.children_[i]);
    object.MarkDestroyed();
}

void Scene::DestroyNow(Component& component) {
    TearDown(component);
    auto& list = component.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it == list.end())
        return;
    // Moved rather than freed: components_ still points at it until CollectGraveyard runs.
    deadComponents_.push_back(std::move(*it));
    list.erase(it);
    Touch();
}

void Scene::DestroyNow(SceneObject& object) {
    TearDown(object);
    auto& list = object.siblings();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& o) { return o.get() == &object; });
    if (it == list.end())
        return;
    deadObjects_.push_back(std::move(*it));
    list.erase(it);
    Touch();
}

void Scene::CollectGraveyard() {
    // Must come before the two clears, as it reads IsAlive through pointers to the components they
    // free.
    std::erase_if(components_, [](const Component* c) { return !c->IsAlive(); });
    deadComponents_.clear();
    deadObjects_.clear();
}

SceneObject* Scene::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    if (slash != std::string_view::npos) {
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : roots_) {
            if (root->name() != rootName || !root->activeInHierarchy())
                continue;
            // "UI/Panel/Ok" looks for "Panel/Ok" under each active root named "UI" until one gives
            // an active object. With "UI/" the remaining path is empty and the result is null.
            SceneObject* found = root->Find(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy())
                return found;
        }
        return nullptr;
    }
    const SceneObject* found = nullptr;
    // Returning true ends the walk, so the first match in depth-first order wins.
    ForEachObject([&](const SceneObject& node) {
        if (node.activeInHierarchy() && !node.destroyRequested_ && node.name() == nameOrPath)
            found = &node;
        return found != nullptr;
    });
    return const_cast<SceneObject*>(found);
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    const SceneObject* found = nullptr;
    ForEachObject([&](const SceneObject& node) {
        if (node.activeInHierarchy() && node.CompareTag(tag))
            found = &node;
        return found != nullptr;
    });
    return const_cast<SceneObject*>(found);
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    ForEachObject([&](const SceneObject& node) {
        if (node.activeInHierarchy() && node.CompareTag(tag))
            found.push_back(const_cast<SceneObject*>(&node));
        return false;
    });
    return found;
}

void Scene::RunStart() {
    // The count is fixed up front, so components added by a callback wait for the next pass.
    // Indexes are used because such an addition may reallocate the list.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (components_[i]->IsAlive())
            components_[i]->EnsureStarted();
    }
}

void Scene::RunUpdate() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        // A component added since the last RunStart may not have started yet, and gets no Update
        // until it has.
        if (c->IsAlive() && c->started_ && c->isActiveAndEnabled())
            c->Update();
    }
}

void Scene::RunLateUpdate() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->IsAlive() && c->started_ && c->isActiveAndEnabled())
            c->LateUpdate();
    }
}

void Scene::BroadcastFocus(bool hasFocus) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->IsAlive() && c->isActiveAndEnabled())
            c->OnApplicationFocus(hasFocus);
    }
}

void Scene::BroadcastQuit() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Unlike the focus broadcast, this also reaches inactive and disabled components.
        if (components_[i]->IsAlive())
            components_[i]->OnApplicationQuit();
    }
}

}  // namespace engine
