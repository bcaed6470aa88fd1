#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A multicast list of (instance, method) pairs: the game's event bus is made of these.
//
//   engine::Event<int> OnPlayerSpawn;
//   OnPlayerSpawn.add<&LevelManager::SpawnPlayer>(this);
//   OnPlayerSpawn.raise(index);
//
// A raise walks a stable view of the list: handlers added during a raise are not called by it, and
// handlers removed during a raise are still called by it (as if the list had been copied), but not
// by raises that begin after the removal. Raising never allocates. An exception from a handler ends
// the raise and passes on to the caller, leaving the list as sound as a completed raise would.
template <class... Args> class Event {
public:
    using Function = void (*)(void* instance, Args... args);

    template <auto Method, class C> void add(C* instance) { addRaw(instance, &thunk<Method, C>); }
    template <auto Method, class C> void remove(C* instance) { removeRaw(instance, &thunk<Method, C>); }
    // Free functions: add<&onSpawn>() with a `void onSpawn(Args...)`.
    template <auto Function> void add() { addRaw(nullptr, &freeThunk<Function>); }
    template <auto Function> void remove() { removeRaw(nullptr, &freeThunk<Function>); }

    void addRaw(void* instance, Function fn) {
        entries_.push_back({instance, fn, ++stamp_, 0});
        ++liveCount_;
    }
    // Removes the most recent matching subscription, as a delegate removal does.
    void removeRaw(void* instance, Function fn) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = entries_[i];
            if (e.instance == instance && e.fn == fn && e.removedAt == 0) {
                e.removedAt = ++stamp_;
                --liveCount_;
                if (depth_ == 0) compact();
                return;
            }
        }
    }
    void clear() {
        for (Entry& e : entries_)
            if (e.removedAt == 0) e.removedAt = ++stamp_;
        liveCount_ = 0;
        if (depth_ == 0) compact();
    }

    void raise(Args... args) {
        const std::size_t count = entries_.size();
        const std::uint64_t began = stamp_;
        // A handler may throw (the game's missing-reference errors do); the raise still ends.
        RaiseScope scope(*this);
        for (std::size_t i = 0; i < count; ++i) {
            // Copied out: a handler may add entries and move the storage.
            const Entry e = entries_[i];
            if (e.removedAt != 0 && e.removedAt <= began) continue;
            e.fn(e.instance, args...);
        }
    }
    void operator()(Args... args) { raise(args...); }

    std::size_t size() const { return liveCount_; }
    bool empty() const { return liveCount_ == 0; }
    // Reserves room so that subscribing does not allocate either.
    void reserve(std::size_t n) { entries_.reserve(n); }

private:
    struct Entry {
        void* instance;
        Function fn;
        std::uint64_t addedAt;
        std::uint64_t removedAt;
    };
    struct RaiseScope {
        Event& event;
        explicit RaiseScope(Event& e) : event(e) { ++event.depth_; }
        ~RaiseScope() {
            if (--event.depth_ == 0 && event.liveCount_ != event.entries_.size()) event.compact();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };
    template <auto Method, class C> static void thunk(void* instance, Args... args) {
        (static_cast<C*>(instance)->*Method)(args...);
    }
    template <auto F> static void freeThunk(void*, Args... args) { F(args...); }
    void compact() {
        std::size_t out = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].removedAt == 0) entries_[out++] = entries_[i];
        entries_.resize(out);
    }

    std::vector<Entry> entries_;
    std::size_t liveCount_ = 0;
    std::uint64_t stamp_ = 0;
    int depth_ = 0;
};

} // namespace engine
