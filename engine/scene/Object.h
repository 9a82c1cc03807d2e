#pragma once

#include <memory>

namespace engine {

// Shared flag that outlives the object it belongs to, so references can tell it is gone.
struct Lifetime {
    bool alive = true;
};

// Base of everything that lives in the scene (objects and components).
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { lifetime_->alive = false; }

    bool IsAlive() const { return lifetime_->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return lifetime_; }

private:
    friend class Scene;
    void MarkDestroyed() { lifetime_->alive = false; }

    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

}  // namespace engine
