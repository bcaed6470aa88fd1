#include "platform/engine/Event.h"
#include "platform/engine/SceneEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

using engine::Event;

// Counts allocations through operator new, so tests can show a path does not allocate.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// The no-throw forms too (std::stable_sort's buffer uses them), so that every block our delete
// frees came from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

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

struct Thrower {
    struct Failure {};
    void onRaise(int) { throw Failure{}; }
};

TEST(Event, AHandlerThatThrowsLeavesTheListAsSoundAsAFinishedRaise) {
    std::vector<std::string> out;
    Event<int> e;
    e.reserve(4);
    Thrower thrower;
    Listener a{&out, "a"}, b{&out, "b"};
    e.add<&Thrower::onRaise>(&thrower);
    e.add<&Listener::onRaise>(&a);
    EXPECT_THROW(e.raise(1), Thrower::Failure);
    EXPECT_TRUE(out.empty()) << "the raise ends where the handler threw";
    e.remove<&Thrower::onRaise>(&thrower);
    // Removals compact the list again, so subscribing and unsubscribing stays within the reserve.
    const long before = allocations;
    for (int i = 0; i < 100; ++i) {
        e.add<&Listener::onRaise>(&b);
        e.remove<&Listener::onRaise>(&b);
    }
    EXPECT_EQ(allocations - before, 0);
    e.raise(2);
    EXPECT_EQ(out, (std::vector<std::string>{"a:2"}));
    EXPECT_EQ(e.size(), 1u);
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
