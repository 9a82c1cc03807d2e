/*
 * Checks how engine::Event<int> stores, removes and calls its handlers. A handler is a delegate
 * built from an object and a member function, or from a lambda, and removal depends on delegate
 * equality, so equality is tested before the event itself. Handlers append text to a vector of
 * strings, which lets a test compare both who was called and in what order. The last tests cover a
 * list that changes during a raise and a handler that throws.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes to a vector it does not own, so the vector must outlive every call. Two members with the
// same signature let a test tell delegates apart by the member alone.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void Handle(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    void Other(int value) { calls->push_back(name + " other:" + std::to_string(value)); }
};

using IntEvent = engine::Event<int>;
using Handler = IntEvent::Handler;

TEST(DelegateTest, SameObjectAndMemberCompareEqual) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    EXPECT_EQ(Handler(&a, &Listener::Handle), Handler(&a, &Listener::Handle));
    EXPECT_FALSE(Handler(&a, &Listener::Handle) == Handler(&b, &Listener::Handle));
    EXPECT_FALSE(Handler(&a, &Listener::Handle) == Handler(&a, &Listener::Other));
    Handler lambda = [](int) {};
    Handler copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Equality of lambda delegates follows copies: a copy equals its source, but a delegate made
    // from another lambda expression does not, even though both do nothing. To unsubscribe a
    // lambda, keep the delegate that was added.
    EXPECT_FALSE(lambda == Handler([](int) {}));
}

// Listener sits second among the bases, so a Panel's address differs from its Listener part's.
struct Tracked {
    virtual ~Tracked() = default;
    int id = 0;
};
struct Panel : Tracked, Listener {
    Panel(std::vector<std::string>* calls, std::string name) : Listener{calls, std::move(name)} {}
};

TEST(EventTest, AMemberHandlerIsRemovedThroughAnyPointerToItsObject) {
    std::vector<std::string> calls;
    Panel panel(&calls, "panel");
    Listener* asListener = &panel;
    // If the two addresses were equal, the cases below would pass even for delegates that compare
    // raw object pointers.
    ASSERT_NE(static_cast<void*>(asListener), static_cast<void*>(&panel));

    const struct {
        const char* name;
        Handler subscribe;
        Handler unsubscribe;
    } cases[] = {
        {"derived, then base", Handler(&panel, &Listener::Handle), Handler(asListener, &Listener::Handle)},
        {"base, then derived", Handler(asListener, &Listener::Handle), Handler(&panel, &Listener::Handle)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        IntEvent event;
        event += c.subscribe;
        event.Invoke(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"panel:1"}));
        event -= c.unsubscribe;
        EXPECT_TRUE(event.Empty());
        event.Invoke(2);
        EXPECT_EQ(calls, (std::vector<std::string>{"panel:1"}));
    }
}

TEST(EventTest, CallsInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    IntEvent event;
    event += Handler(&a, &Listener::Handle);
    event += Handler(&b, &Listener::Handle);
    event += Handler(&a, &Listener::Handle);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

    calls.clear();
    event -= Handler(&a, &Listener::Handle);  // a fresh delegate removes the last equal entry
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2"}));
}

TEST(EventTest, RemovingAHandlerNeverAddedChangesNothing) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    IntEvent event;
    event += Handler(&a, &Listener::Handle);
    event -= Handler(&b, &Listener::Handle);
    // Same object but another member, so this must not match the entry for Handle.
    event -= Handler(&a, &Listener::Other);
    EXPECT_EQ(event.Count(), 1u);
    IntEvent empty;
    empty.Invoke(3);  // no subscribers: nothing happens
    empty -= Handler(&a, &Listener::Handle);
    EXPECT_TRUE(empty.Empty());
}

TEST(EventTest, ARaiseCallsTheListItReadEvenWhenHandlersChangeIt) {
    IntEvent event;
    std::vector<std::string> calls;
    Listener late{&calls, "late"};
    Handler self;
    // The delegate is declared first and assigned afterwards so that the lambda can capture it by
    // reference and remove the delegate that was added.
    self = [&](int v) {
        calls.push_back("self:" + std::to_string(v));
        event -= self;                               // unsubscribes itself
        event += Handler(&late, &Listener::Handle);  // and subscribes another
    };
    event += self;
    event += [&](int v) { calls.push_back("second:" + std::to_string(v)); };
    event.Invoke(1);
    // The raise began with self and second, so second still runs after self is removed, and late
    // waits for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"self:1", "second:1"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"second:2", "late:2"}));
}

TEST(EventTest, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    IntEvent event;
    std::vector<std::string> calls;
    event += [&](int) { calls.push_back("first"); };
    event += [](int) { throw std::runtime_error("handler failed"); };
    event += [&](int) { calls.push_back("third"); };
    EXPECT_THROW(event.Invoke(1), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

}  // namespace
