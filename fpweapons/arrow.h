#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/LayerMask.h"

namespace engine {
class GameObject;
}
namespace physics {
class Rigidbody;
}

// The bow's projectile: it drives itself forward while it has a body, and on its first contact it
// sticks into what it struck (becoming its child at the contact point), pushes it, sends it "Damage"
// and gives up its own body. A fast arrow also looks one step ahead along its flight, so it sticks
// into thin boards it would otherwise pass through between two physics steps.
class arrow : public engine::Behaviour {
public:
    float speed = 100;
    float damage = 50;
    // Seconds a stuck arrow stays before it goes (0: for ever).
    float stuckLifetime = 20;
    // What the look-ahead can strike (the arrow itself should sit on "Ignore Raycast").
    physics::LayerMask mask = physics::LayerMask::defaultRaycastLayers;
    bool stuck() const { return stuck_; }

    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter(const physics::Collision& collision) override;

    static void describe(engine::TypeBuilder<arrow>& t) {
        t.field("speed", &arrow::speed)
            .field("damage", &arrow::damage)
            .field("stuckLifetime", &arrow::stuckLifetime)
            .field("mask", &arrow::mask);
    }

private:
    void stickInto(engine::GameObject& struck, physics::Rigidbody* body, const engine::Vector3& point);
    bool stuck_ = false;
};
