#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/events/Delegate.h"

namespace engine {

// A multicast event. The subscriber list is immutable: adding or removing builds a new list and
// swaps it in with compare-and-swap, so a raise reads the list once, calls exactly the entries
// present when it began and allocates nothing. Handlers run in subscription order on the raiser's
// thread; an exception thrown by a handler stops the raise and reaches the raiser.
template <typename... Args>
class Event {
public:
    using Handler = Delegate<void(Args...)>;
    using List = std::vector<Handler>;

    Event() : list_(std::make_shared<const List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(const Handler& handler) {
        Swap([&](const List& current) {
            List next(current);
            next.push_back(handler);
            return next;
        });
    }

    // Removes the last entry equal to the handler; the list stays as it is when none is.
    void Remove(const Handler& handler) {
        Swap([&](const List& current) {
            List next(current);
            for (auto it = next.rbegin(); it != next.rend(); ++it) {
                if (*it == handler) {
                    next.erase(std::next(it).base());
                    break;
                }
            }
            return next;
        });
    }

    // Add when subscribed is true, Remove otherwise: lets a component list its handlers once for
    // both enabling and disabling.
    void Subscribe(const Handler& handler, bool subscribed) {
        if (subscribed) {
            Add(handler);
        } else {
            Remove(handler);
        }
    }

    void operator+=(const Handler& handler) { Add(handler); }
    void operator-=(const Handler& handler) { Remove(handler); }

    template <typename... CallArgs>
    void Invoke(CallArgs&&... args) const {
        const std::shared_ptr<const List> list = list_.load(std::memory_order_acquire);
        for (const Handler& handler : *list)
            handler(args...);
    }

    std::size_t Count() const { return list_.load(std::memory_order_acquire)->size(); }
    bool Empty() const { return Count() == 0; }

private:
    template <typename Build>
    void Swap(Build build) {
        std::shared_ptr<const List> current = list_.load(std::memory_order_acquire);
        std::shared_ptr<const List> next;
        do {
            next = std::make_shared<const List>(build(*current));
        } while (!list_.compare_exchange_weak(current, next, std::memory_order_acq_rel));
    }

    std::atomic<std::shared_ptr<const List>> list_;
};

}  // namespace engine
