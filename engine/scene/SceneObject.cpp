/*
 * Implements the node's hierarchy moves, active state and component attachment. Ownership sits in
 * the parent's child list or the scene's root list, and siblings() picks whichever applies from
 * parent_. Activation flows downwards: SetActive and SetParent both end in
 * RefreshActiveInHierarchy, which notifies components and then recurses into children.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetTag(std::string_view tag) {
    if (!Tags::IsDefined(tag)) {
        Log::Error("Tag: " + std::string(tag) + " is not defined.");
        return;
    }
    tag_ = std::string(tag);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Kept even under an inactive parent; the refresh then finds no change, and the value takes
    // effect once the parent becomes active.
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

// Recomputes the cached active-in-hierarchy flag of this subtree and runs the enable or disable
// callbacks of the components whose state changed.
void SceneObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Stops the recursion early: a child switched off by its own flag stays inactive when its
    // parent is enabled, so its subtree is left alone.
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.destroyRequested_)
            continue;
        if (now) {
            component.Activate();
        } else {
            component.Deactivate();
        }
        if (activeInHierarchy_ != now)
            return;  // a callback flipped the state again
    }
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->RefreshActiveInHierarchy();
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblings() const {
    return parent_ ? parent_->children_ : scene_.roots();
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    // Starts at the new parent itself, so making an object its own parent is refused too. A cycle
    // would make the upward walks endless.
    for (SceneObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Cannot make " + name_ + " a child of its own descendant.");
            return;
        }
    }
    // Read before the move, since world values depend on the current parent.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    auto& from = siblings();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holds ownership while the emptied slot is erased; siblings() names a different list once
    // parent_ changes.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    siblings().push_back(std::move(self));
    scene_.Touch();

    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        const Vector3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vector3(1.0f);
        // World scale 2 under parent scale -4 gives 2 / 4 * -1 = -0.5. The lower bound avoids
        // dividing by zero, and for a zero parent scale the sign makes the result 0.
        transform_.SetLocalScale(worldScale / glm::max(glm::abs(parentScale), Vector3(1e-9f)) *
                                 glm::sign(parentScale));
    }
    RefreshActiveInHierarchy();
}

int SceneObject::GetSiblingIndex() const {
    const auto& list = siblings();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& list = siblings();
    const int from = GetSiblingIndex();
    // The list holds at least this object, so the upper bound is never negative; index 99 among 3
    // siblings becomes 2.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to)
        return;
    std::unique_ptr<SceneObject> self = std::move(list[from]);
    list.erase(list.begin() + from);
    // The target counts positions after removal: moving A from 0 to 2 in A, B, C leaves B, C, then
    // inserts at the end.
    list.insert(list.begin() + to, std::move(self));
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = this; p; p = p->parent_) {
        if (p == &ancestor)
            return true;
    }
    return false;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash the count is npos, which takes the whole remaining path.
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == name && !child->destroyRequested_) {
                next = child.get();
                break;
            }
        }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and yields null.
    return node == this ? nullptr : const_cast<SceneObject*>(node);
}

SceneObject& SceneObject::CreateChild(std::string name) {
    return scene_.CreateObject(std::move(name), this);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // Owner and registration are in place before Activate, because callbacks may already look up
    // other components through the owner.
    component->owner_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    scene_.Register(attached);
    scene_.Touch();
    // On an inactive object activation is left to RefreshActiveInHierarchy.
    if (activeInHierarchy_)
        attached.Activate();
    return attached;
}

}  // namespace engine
