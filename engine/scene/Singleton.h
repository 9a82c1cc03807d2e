#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

// Base of the single-instance managers: a component whose one instance is reachable through
// T::Instance() from the moment the scene creates it until it is destroyed; null otherwise.
template <typename T>
class Singleton : public Component {
public:
    static T* Instance() { return instance_; }

protected:
    Singleton() {
        if (!instance_) instance_ = static_cast<T*>(this);
    }
    ~Singleton() override {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
