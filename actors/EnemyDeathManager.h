#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

namespace fpkit {
class NpcAI;
}
namespace nav {
class NavMeshAgent;
}
namespace physics {
class CapsuleCollider;
class Rigidbody;
} // namespace physics

// The hit and death reactions of an enemy on foot (an outlaw or a gorilla driven by the shooter
// kit's NPC AI). The level binds `GetHitReaction` and `Die` to the enemy's hit and death events.
// Death plays the death sound, takes the enemy's AI and gun away, plays the death animation and,
// with `removeComponentsAfterDie`, strips the body of its collision, physics and navigation and
// removes it 5 seconds later. An enemy dies once: a second `Die` does nothing.
class EnemyDeathManager : public engine::Behaviour {
public:
    bool isGorilla = true;
    engine::Ref<anim::AnimationController> enemyAnimator;
    bool removeComponentsAfterDie = false;
    engine::Ref<physics::CapsuleCollider> _capsuleCollider;
    engine::Ref<physics::Rigidbody> _rigidbody;
    engine::Ref<nav::NavMeshAgent> agent;
    engine::Ref<fpkit::NpcAI> enemyAI;

    void Die();
    void GetHitReaction();
    void RemoveComponents();

    void start() override;

    static void describe(engine::TypeBuilder<EnemyDeathManager>& t);

private:
    bool dead_ = false;
    bool removed_ = false;
};
