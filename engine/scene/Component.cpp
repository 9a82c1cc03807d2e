/*
 * Drives a component's lifecycle hooks, using flags so that Awake and Start run once and OnEnable
 * alternates with OnDisable. Activate and Deactivate handle the owner's side, SetEnabled the
 * component's own. The owner must be set before these run.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() {
    StopAllTasks();
}

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!owner_->activeInHierarchy() || destroyRequested_)
        return;
    // Before Awake just the flag changes, and Activate calls OnEnable later.
    if (enabled && awoken_ && !onEnableCalled_) {
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

Task Component::StartTask(Task task) {
    if (task.IsDone())
        return task;
    // Drops finished tasks so that the list does not grow with each start.
    std::erase_if(tasks_, [](const Task& t) { return t.IsDone(); });
    tasks_.push_back(task);
    return task;
}

void Component::StopAllTasks() {
    // The loop works on a local list, so changes to tasks_ during a stop cannot disturb it.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (Task& task : tasks)
        task.Stop();
}

void Component::Activate() {
    if (!awoken_) {
        awoken_ = true;
        Awake();
    }
    // Checked after Awake, which may itself have disabled the component.
    if (enabled_ && !onEnableCalled_ && owner_->activeInHierarchy() && !destroyRequested_) {
        onEnableCalled_ = true;
        OnEnable();
    }
}

void Component::Deactivate() {
    if (onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
    StopAllTasks();
}

void Component::EnsureStarted() {
    if (started_ || !isActiveAndEnabled() || destroyRequested_)
        return;
    started_ = true;
    Start();
}

}  // namespace engine
