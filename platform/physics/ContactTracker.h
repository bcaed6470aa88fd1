#pragma once

#include "platform/engine/Object.h"
#include "platform/physics/Collision.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class btDispatcher;

namespace engine {
class Scene;
}

namespace physics {
class Collider;
class PhysicsSystem;
} // namespace physics

namespace physics::detail {

// Remembers which colliders touch from one fixed step to the next and turns the changes into
// enter, stay and exit callbacks on the behaviours of both sides.
class ContactTracker {
public:
    explicit ContactTracker(PhysicsSystem& system) : system_(system) {}

    // Reads the touching pairs of the step just taken and delivers the callbacks.
    void afterStep(btDispatcher& dispatcher);
    // A collider left the world: the colliders it touched get their exits (at once, or after the
    // callback being delivered when this happens inside one).
    void colliderRemoved(Collider& collider);
    // While a scene unloads, its own objects get no callbacks.
    void setUnloadingScene(engine::Scene* scene) { unloading_ = scene; }
    std::size_t pairCount() const { return pairs_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Key {
        const Collider* a;
        const Collider* b;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            auto x = reinterpret_cast<std::uintptr_t>(k.a);
            auto y = reinterpret_cast<std::uintptr_t>(k.b);
            return std::hash<std::uintptr_t>()(x * 31 + (y ^ (y >> 7)));
        }
    };
    struct Pair {
        engine::Ref<Collider> a, b;
        bool trigger = false;
        std::uint64_t seen = 0;
    };
    struct Event {
        Kind kind = Kind::Enter;
        bool trigger = false;
        engine::Ref<Collider> a, b;
        // When one side has left the world, only the other side hears of it.
        const Collider* departed = nullptr;
        // Contacts as seen from a (normals point from b toward a).
        std::vector<ContactPoint> contacts;
        engine::Vector3 impulse{0, 0, 0};
    };

    void deliverQueued();
    void deliver(const Event& event);
    void sendTrigger(Kind kind, Collider& receiver, Collider& other);
    void sendCollision(Kind kind, Collider& receiver, Collider& other, const Event& event, bool flip);

    PhysicsSystem& system_;
    std::unordered_map<Key, Pair, KeyHash> pairs_;
    std::unordered_map<Key, std::size_t, KeyHash> found_;
    std::vector<Event> events_;
    std::uint64_t step_ = 0;
    bool dispatching_ = false;
    engine::Scene* unloading_ = nullptr;
};

} // namespace physics::detail
