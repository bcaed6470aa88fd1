#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

namespace nav {
class NavMeshAgent;
}

// A bank robber running off with the loot: a second after the level starts he runs to his
// `destinationPoint`; in the trigger tagged "RobberDestination" there he stops, and the fighter
// `enemyToActive` takes his place.
class BankEnemyHandler : public engine::Behaviour {
public:
    engine::Ref<anim::AnimationController> enemyAnimator;
    engine::Ref<nav::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Transform> destinationPoint;
    engine::Ref<engine::GameObject> enemyToActive;

    void SetDestination();

    void start() override;
    void onTriggerEnter(physics::Collider& other) override;

    static void describe(engine::TypeBuilder<BankEnemyHandler>& t);
};
