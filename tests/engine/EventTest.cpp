/*
 * Tests Event, which calls member functions bound at compile time to an instance, and SceneEvent,
 * which calls plain callables. Listeners append a line to a list owned by the test, so the list
 * shows who was called and in what order. The main rule checked is that changing the subscriptions
 * during a raise affects only later raises.
 */
#include "platform/engine/Event.h"
#include "platform/engine/SceneEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Event;

namespace {

// event and victim are borrowed pointers, needed only by the two handlers that change
// subscriptions from inside a raise.
struct Listener {
    std::vector<std::string>* out;
    std::string name;
    Event<int>* event = nullptr;
    Listener* victim = nullptr;
    void onRaise(int v) { out->push_back(name + ":" + std::to_string(v)); }
    void removeVictim(int v) {
        onRaise(v);
        event->remove<&Listener::onRaise>(victim);
    }
    void addVictim(int v) {
        onRaise(v);
        event->add<&Listener::onRaise>(victim);
    }
};

TEST(Event, RaisesInSubscriptionOrderAndRemovesByInstanceAndMethod) {
    std::vector<std::string> out;
    Event<int> e;
    Listener a{&out, "a"}, b{&out, "b"};
    e.add<&Listener::onRaise>(&a);
    e.add<&Listener::onRaise>(&b);
    e.raise(1);
    e.remove<&Listener::onRaise>(&a);
    e.raise(2);
    e.remove<&Listener::onRaise>(&a); // not there: nothing happens
    EXPECT_EQ(out, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
    EXPECT_EQ(e.size(), 1u);
}

TEST(Event, ARaiseWalksAStableView) {
    std::vector<std::string> out;
    Event<int> e;
    Listener victim{&out, "victim"};
    Listener remover{&out, "remover", &e, &victim};
    Listener adder{&out, "adder", &e, &victim};
    // The remover unsubscribes the victim mid-raise: this raise still reaches it, the next does not.
    e.add<&Listener::removeVictim>(&remover);
    e.add<&Listener::onRaise>(&victim);
    e.raise(1);
    e.raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"remover:1", "victim:1", "remover:2"}));
    // A handler added mid-raise waits for the next raise.
    out.clear();
    Event<int> f;
    // The remover is still subscribed to e, so the adder is pointed at a fresh event to keep its
    // output apart.
    adder.event = &f;
    f.add<&Listener::addVictim>(&adder);
    f.raise(1);
    EXPECT_EQ(out, (std::vector<std::string>{"adder:1"}));
}

TEST(Event, RaisingWithNoHandlersIsFine) {
    Event<> e;
    e.raise();
    EXPECT_TRUE(e.empty());
}

TEST(SceneEvent, CodeListenersAreCalledAndRemoved) {
    engine::SceneEvent e;
    int calls = 0;
    // A lambda has no instance and method to name on removal, so the returned id identifies it.
    int id = e.addListener([&] { ++calls; });
    e.invoke();
    e.removeListener(id);
    e.invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace
