/*
 * Declares the scene node and defines its component lookups as templates. AddComponent stamps a
 * type index on the new component and passes it to Attach; later lookups use that index in
 * CastComponent to test types cheaply. Lookups skip components already asked to be destroyed, even
 * though these stay in the list until the scene removes them. Downward searches share
 * VisitSubtree, while upward ones follow parent_. Returned pointers are not owned by the caller.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

// A node of the scene: name, active flag, layer, tag, transform, components and children.
// Parents own their children; the scene owns the roots.
class SceneObject : public Object {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject() override;

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    // Cached result of this object's flag and all its ancestors' flags, so reading it needs no
    // walk.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    // Stored without a range check, and on this object only; children keep their own layer.
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string_view tag);  // an undefined tag is logged and ignored
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Hierarchy.
    SceneObject* parent() const { return parent_; }
    // Does nothing for the current parent, and logs an error for this object or a descendant of
    // it. Null makes the object a root. The object goes last among its new siblings.
    void SetParent(SceneObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    // The index must be below childCount(); it is not checked.
    SceneObject* GetChild(std::size_t index) const { return children_[index].get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size()) - 1); }
    // An object counts as a child of itself.
    bool IsChildOf(const SceneObject& ancestor) const;
    // A direct child by name, or a "/"-separated path of names; inactive children included.
    SceneObject* Find(std::string_view path) const;
    SceneObject& CreateChild(std::string name);

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Calls visit(T&, Component&) for each component that is a T, in order, as GetComponents
    // finds them; the Component is the same object, for its state, without a cast back.
    template <typename T, typename Visit>
    void VisitComponents(Visit&& visit) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Component;

    // The list that owns this object: the parent's children, or the scene's roots when there is no
    // parent.
    std::vector<std::unique_ptr<SceneObject>>& siblings() const;
    void RefreshActiveInHierarchy();
    Component& Attach(std::unique_ptr<Component> component);
    template <typename T, typename Visit>
    void VisitSubtree(bool includeInactive, Visit&& visit) const;

    Scene& scene_;
    std::string name_;
    // Built from *this before the members below it exist, so its constructor must not read them.
    Transform transform_;
    bool activeSelf_ = true;
    // Kept equal to activeSelf_ combined with the parent's value; RefreshActiveInHierarchy updates
    // it and notifies components.
    bool activeInHierarchy_ = true;
    // Set when destruction is requested or teardown begins, and never reset.
    bool destroyRequested_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    // Not owning; null for a root. It must change together with the list that holds this object,
    // because siblings() relies on it.
    SceneObject* parent_ = nullptr;
    // Vector order is the sibling order and the order in which searches visit children.
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Set before Attach, which may activate the component and run callbacks that look it up.
    // Exactly the created class T must be used, since cast offsets are learnt per index.
    component->typeIndex_ = scene_detail::ComponentTypeIndex<T>();
    return static_cast<T&>(Attach(std::move(component)));
}

// Returns the first match in the order of attachment, whether or not it is enabled, or null if
// there is none.
template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* typed = scene_detail::CastComponent<T>(component.get());
            typed && !component->destroyRequested_)
            return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* typed = scene_detail::CastComponent<T>(component.get());
            typed && !component->destroyRequested_) {
            found.push_back(typed);
        }
    }
    return found;
}

// The visitor must not add or remove components on this object, as that would invalidate the
// loop's iterators.
template <typename T, typename Visit>
void SceneObject::VisitComponents(Visit&& visit) const {
    for (const auto& component : components_) {
        if (auto* typed = scene_detail::CastComponent<T>(component.get());
            typed && !component->destroyRequested_)
            visit(*typed, *component);
    }
}

// Depth-first pre-order over this object and its descendants; inactive subtrees are skipped
// unless includeInactive is set. The visitor returns true to stop.
template <typename T, typename Visit>
void SceneObject::VisitSubtree(bool includeInactive, Visit&& visit) const {
    // A local struct lets the walk recurse while sharing a single visitor by reference, so state
    // the visitor gathers carries across the whole subtree.
    struct Walker {
        bool includeInactive;
        Visit& visit;
        bool Walk(const SceneObject& node) {
            // Applies to the starting object as well: called on an inactive object without
            // includeInactive, the search finds nothing.
            if (!includeInactive && !node.activeInHierarchy_)
                return false;
            for (const auto& component : node.components_) {
                if (auto* typed = scene_detail::CastComponent<T>(component.get());
                    typed && !component->destroyRequested_) {
                    // True is passed back through every level of the recursion, so no further
                    // sibling or ancestor level is searched.
                    if (visit(typed))
                        return true;
                }
            }
            for (const auto& child : node.children_) {
                if (Walk(*child))
                    return true;
            }
            return false;
        }
    };
    Walker{includeInactive, visit}.Walk(*this);
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree<T>(includeInactive, [&](T* component) {
        found = component;
        // Stops at the first match; this object's own components are tried before those of its
        // children.
        return true;
    });
    return found;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitSubtree<T>(includeInactive, [&](T* component) {
        found.push_back(component);
        // Never stops, so every match is collected.
        return false;
    });
    return found;
}

template <typename T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    // Begins at this object, so its own component is preferred to an ancestor's.
    for (const SceneObject* node = this; node; node = node->parent_) {
        // Skips only this node, not the walk: an inactive object under an active parent still
        // finds the parent's component.
        if (!includeInactive && !node->activeInHierarchy_)
            continue;
        if (T* component = node->GetComponent<T>())
            return component;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    for (const SceneObject* node = this; node; node = node->parent_) {
        if (!includeInactive && !node->activeInHierarchy_)
            continue;
        // Results run from the nearest object up to the root, each object's matches in their
        // attachment order.
        for (T* component : node->GetComponents<T>())
            found.push_back(component);
    }
    return found;
}

// Defined here because it needs the complete SceneObject. It reads owner_, which Attach sets, so
// it must not be called from a component's constructor.
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
