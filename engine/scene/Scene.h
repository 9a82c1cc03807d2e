#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Owner of the root objects and of every component's frame callbacks.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Builds a copy of the template, named like it with "(Clone)" appended.
    SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
    SceneObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                             SceneObject* parent = nullptr);

    // Destroy is deferred to the end of the frame; the target reads as destroyed from then on.
    void Destroy(SceneObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(SceneObject* object);
    void ProcessDestroys();

    std::size_t rootCount() const { return roots_.size(); }
    SceneObject* GetRoot(std::size_t index) const { return roots_[index].get(); }

    // Active objects only: a root or "/"-separated path from a root, or any object by name.
    SceneObject* Find(std::string_view nameOrPath) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Frame callbacks, in component creation order.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastFocus(bool hasFocus);
    void BroadcastQuit();

    std::size_t componentCount() const { return components_.size(); }

    // Counts the changes after which a value derived from the hierarchy may differ: a parent
    // changed, a component added, asked to be destroyed or removed, an object removed; and
    // whatever components report with Touch when they change what others derive from them.
    // A cache that keeps the revision it was filled in is valid while the revision stands.
    std::uint64_t revision() const { return revision_; }
    void Touch() { ++revision_; }

private:
    friend class SceneObject;

    void Register(Component& component) { components_.push_back(&component); }
    std::vector<std::unique_ptr<SceneObject>>& roots() { return roots_; }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void TearDown(SceneObject& object);
    void TearDown(Component& component);
    void CollectGraveyard();
    template <typename Visit>
    void ForEachObject(Visit&& visit) const;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;
    std::vector<Ref<SceneObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    // Destroyed objects are kept here until the component list no longer points at them.
    std::vector<std::unique_ptr<SceneObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::uint64_t revision_ = 0;
};

template <typename Visit>
void Scene::ForEachObject(Visit&& visit) const {
    std::vector<const SceneObject*> stack;
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        const SceneObject* node = stack.back();
        stack.pop_back();
        if (visit(*node))
            return;
        for (std::size_t i = node->childCount(); i-- > 0;)
            stack.push_back(node->GetChild(i));
    }
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (Component* component : components_) {
        if (!component->IsAlive() || (!includeInactive && !component->isActiveAndEnabled()))
            continue;
        if (auto* typed = scene_detail::CastComponent<T>(component))
            return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (Component* component : components_) {
        if (!component->IsAlive() || (!includeInactive && !component->isActiveAndEnabled()))
            continue;
        if (auto* typed = scene_detail::CastComponent<T>(component))
            found.push_back(typed);
    }
    return found;
}

}  // namespace engine
