#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

class Collider;
class Component;
class SceneObject;
class Transform;

namespace scene_detail {
template <typename T>
T* CastComponent(Component* component);
}

// Behaviour attached to a scene object. The scene calls the lifecycle hooks: Awake once when the
// object is first active, OnEnable/OnDisable as the component becomes active-and-enabled or stops
// being so, Start before its first Update, Update and LateUpdate once a frame, OnDestroy when it is
// destroyed (at the end of the frame in which Destroy was asked).
class Component : public Object {
public:
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Tasks started here are stopped when this component is destroyed or its object deactivated.
    Task StartTask(Task task);
    void StopTask(Task& task) { task.Stop(); }
    void StopAllTasks();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Scene;
    template <typename T>
    friend T* scene_detail::CastComponent(Component* component);

    void Activate();    // Awake if needed, then OnEnable when enabled
    void Deactivate();  // OnDisable when enabled, stops tasks
    void EnsureStarted();

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    std::size_t typeIndex_ = 0;  // of its class, for scene_detail::CastComponent
    std::vector<Task> tasks_;
};

}  // namespace engine
