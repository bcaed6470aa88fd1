#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

// Process-wide table of live objects: a slot per object plus a generation that changes when the slot
// is freed, so a stale handle never resolves to a newer object in the same slot.
class ObjectRegistry {
public:
    struct Handle {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;
        bool operator==(const Handle&) const = default;
    };

    static Handle add(Object* object);
    static void remove(Handle handle);
    static Object* resolve(Handle handle) {
        auto& slots = table();
        if (handle.slot >= slots.size()) return nullptr;
        const Slot& s = slots[handle.slot];
        return s.generation == handle.generation ? s.object : nullptr;
    }
    static std::size_t liveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& table();
};

// Base of everything the engine hands out by handle: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectRegistry::Handle handle() const { return handle_; }
    // True once destroy() has been asked for; the object still exists until the end of the frame.
    bool isDestroying() const { return destroying_; }

private:
    friend class Engine;
    ObjectRegistry::Handle handle_;
    bool destroying_ = false;
};

// A generation-checked reference to an engine object. Empty (the default) and destroyed targets both
// read as absent: `if (ref)` is the engine's live-object test.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) handle_ = static_cast<const Object*>(object)->handle();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(ObjectRegistry::resolve(handle_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool isEmpty() const { return handle_.generation == 0; }
    void reset() { handle_ = {}; }

    ObjectRegistry::Handle handle() const { return handle_; }
    static Ref fromHandle(ObjectRegistry::Handle h) {
        Ref r;
        r.handle_ = h;
        return r;
    }

    bool operator==(const Ref& other) const { return handle_ == other.handle_; }
    bool operator==(const T* other) const { return get() == other; }

private:
    ObjectRegistry::Handle handle_;
};

// A reference to a U if the target is one, otherwise empty.
template <class U, class T> Ref<U> refCast(const Ref<T>& ref) {
    return Ref<U>(dynamic_cast<U*>(ref.get()));
}

} // namespace engine
