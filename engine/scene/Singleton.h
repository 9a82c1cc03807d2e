#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Base of the single-instance managers: a component whose one instance is reachable through
// T::Instance() from the moment the scene creates it until it is destroyed; null otherwise.
template <typename T>
class Singleton : public Component {
public:
    static T* Instance() { return static_cast<T*>(instance_); }

protected:
    // Registered as the base: the derived object does not exist yet while this runs.
    Singleton() {
        if (!instance_)
            instance_ = this;
    }
    ~Singleton() override {
        if (instance_ == this)
            instance_ = nullptr;
    }

private:
    static inline Singleton* instance_ = nullptr;
};

}  // namespace engine
