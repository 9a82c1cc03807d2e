/*
 * Pairs a raw pointer with a share of its target's lifetime flag, so liveness can be checked
 * without touching the target.
 */
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/scene/Object.h"

namespace engine {

// A reference to a scene object or component that reads null once its target is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target)          // NOLINT(google-explicit-constructor)
        : target_(target), lifetime_(target ? target->GetLifetime() : nullptr) {}
    Ref(T& target) : Ref(&target) {}  // NOLINT(google-explicit-constructor)

    // Goes through Get, so a dead source yields an empty reference and the pointer is converted
    // only while its target lives.
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
        : Ref(other.Get()) {}

    // The shared flag is tested first; it stays readable after the target's memory is freed.
    T* Get() const { return lifetime_ && lifetime_->alive ? target_ : nullptr; }
    T* operator->() const {
        T* target = Get();
        assert(target && "dereferencing a null Ref");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // References to two different destroyed targets compare equal, since both read as null.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
