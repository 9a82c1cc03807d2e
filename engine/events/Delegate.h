#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <typename Signature>
class Delegate;

namespace delegate_detail {

template <typename M>
struct Declaring;
template <typename C, typename F>
struct Declaring<F C::*> {
    using Type = C;
};

// The class a member function pointer belongs to: &Derived::H has the type void (Base::*)() when
// H is declared in Base.
template <typename M>
using MemberClass = typename Declaring<M>::Type;

}  // namespace delegate_detail

// A callable bound to an object and one of its member functions, or to a free callable.
// Two member delegates compare equal when they name the same object and the same member
// function, so a delegate made afresh for unsubscribing matches the one made for subscribing.
// Member delegates never allocate; a callable delegate shares its target and compares equal
// only to copies of itself.
//
// The object is kept as the class that declares the member function, so {derived, &Base::H} and
// {static_cast<Base*>(derived), &Base::H} name the same object even where multiple inheritance
// gives the two pointers different addresses.
//
// A member delegate does not keep its object alive: remove it before the object goes.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <typename T, typename M>
    requires std::is_member_function_pointer_v<M> Delegate(T* object, M method)
        : object_(static_cast<delegate_detail::MemberClass<M>*>(object)),
          invoke_(&InvokeMember<delegate_detail::MemberClass<M>, M>) {
        static_assert(std::is_convertible_v<T*, delegate_detail::MemberClass<M>*>,
                      "the object must be of the member function's class or derive from it");
        static_assert(sizeof(M) <= sizeof(method_), "member function pointer too large");
        std::memcpy(method_, &method, sizeof(M));
    }

    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
        Delegate(F&& callable)  // NOLINT(google-explicit-constructor): lambdas convert implicitly
        : callable_(std::make_shared<std::function<R(Args...)>>(std::forward<F>(callable))),
          invoke_(&InvokeCallable) {}

    R operator()(Args... args) const { return invoke_(*this, std::forward<Args>(args)...); }

    explicit operator bool() const { return invoke_ != nullptr; }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.invoke_ != b.invoke_)
            return false;
        if (a.callable_ || b.callable_)
            return a.callable_ == b.callable_;
        return a.object_ == b.object_ && std::memcmp(a.method_, b.method_, sizeof(method_)) == 0;
    }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    template <typename T, typename M>
    static R InvokeMember(const Delegate& self, Args&&... args) {
        M method;
        std::memcpy(&method, self.method_, sizeof(M));
        return (static_cast<T*>(self.object_)->*method)(std::forward<Args>(args)...);
    }

    static R InvokeCallable(const Delegate& self, Args&&... args) {
        return (*self.callable_)(std::forward<Args>(args)...);
    }

    void* object_ = nullptr;
    alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
    std::shared_ptr<std::function<R(Args...)>> callable_;
    Invoker invoke_ = nullptr;
};

}  // namespace engine
