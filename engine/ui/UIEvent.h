#pragma once

#include <iterator>
#include <vector>

#include "engine/events/Delegate.h"

namespace engine {

// The listener list of a widget event (a button's click, a slider's change): listeners added and
// removed one by one or all at once, called in the order they were added. A raise calls the
// listeners present when it began, so a listener may add or remove listeners safely.
template <typename... Args>
class UIEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void AddListener(const Listener& listener) { listeners_.push_back(listener); }
    // Removes the last entry equal to the listener.
    void RemoveListener(const Listener& listener) {
        for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
            if (*it == listener) {
                listeners_.erase(std::next(it).base());
                return;
            }
        }
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot)
            listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
