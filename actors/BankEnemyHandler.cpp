/*
 * Sends an enemy along a navigation path and swaps it for another object on arrival. start()
 * gathers the components and schedules SetDestination(), which begins the run, and
 * onTriggerEnter() ends it. A missing reference skips just the step that needs it.
 */
#include "actors/BankEnemyHandler.h"

#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

void BankEnemyHandler::describe(engine::TypeBuilder<BankEnemyHandler>& t) {
    t.field("enemyAnimator", &BankEnemyHandler::enemyAnimator)
        .field("navMeshAgent", &BankEnemyHandler::navMeshAgent)
        .field("destinationPoint", &BankEnemyHandler::destinationPoint)
        .field("enemyToActive", &BankEnemyHandler::enemyToActive)
        .method("SetDestination", &BankEnemyHandler::SetDestination);
}

void BankEnemyHandler::start() {
    enemyAnimator = gameObject().getComponent<anim::AnimationController>();
    navMeshAgent = gameObject().getComponent<nav::NavMeshAgent>();
    // The string matches the name registered in describe(), so the two must be renamed together.
    invoke("SetDestination", 1);
}

void BankEnemyHandler::SetDestination() {
    if (enemyAnimator) enemyAnimator->setBool("Run", true);
    if (navMeshAgent && destinationPoint) navMeshAgent->setDestination(destinationPoint->position());
}

void BankEnemyHandler::onTriggerEnter(physics::Collider& other) {
    // Other colliders met on the way do not end the run.
    if (!other.compareTag("RobberDestination")) return;
    if (enemyAnimator) enemyAnimator->setBool("Run", false);
    if (enemyToActive) enemyToActive->setActive(true);
    gameObject().setActive(false);
}
