#pragma once

#include "engine/events/Event.h"

namespace velmora {

// A single typed event for new code, with zero to four arguments: listeners are called in the
// order added; removing takes out the last equal listener (same object and member function).
template <typename... Args>
class ProjectEvent {
    static_assert(sizeof...(Args) <= 4, "a project event carries at most four arguments");

public:
    using Listener = typename engine::Event<Args...>::Handler;

    void AddListener(const Listener& action) { _event.Add(action); }
    void RemoveListener(const Listener& action) { _event.Remove(action); }
    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        _event.Invoke(std::forward<CallArgs>(args)...);
    }

private:
    engine::Event<Args...> _event;
};

}  // namespace velmora
