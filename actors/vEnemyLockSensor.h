#pragma once

#include "actors/LockOnTarget.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace physics {
class SphereCollider;
}

// An outlaw's sensing range: a sphere trigger (with a frozen kinematic body) that hands the
// player's placement to the outlaw's lock-on holder when a collider tagged "Player" enters it.
// Leaving the sphere changes nothing: once sensed, the player stays the target.
class vEnemyLockSensor : public engine::Behaviour {
public:
    engine::Ref<physics::SphereCollider> sphere;
    engine::Ref<LockOnTarget> lockOnTarget;

    void start() override;
    void onTriggerEnter(physics::Collider& other) override;

    static void describe(engine::TypeBuilder<vEnemyLockSensor>& t);
};
