/*
 * Walks a gorilla to a point after a delay and switches it to fighting when it enters a tagged
 * zone. start() finds the components and schedules Walk(); onTriggerEnter() later swaps the
 * animator flags that Walk() set.
 */
#include "actors/GorillaController.h"

#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Collider.h"

void GorillaController::describe(engine::TypeBuilder<GorillaController>& t) {
    t.field("gorillaAnimator", &GorillaController::gorillaAnimator)
        .field("navMeshAgent", &GorillaController::navMeshAgent)
        .field("walkingDestination", &GorillaController::walkingDestination)
        .field("walkingStartTime", &GorillaController::walkingStartTime)
        .method("Walk", &GorillaController::Walk);
}

void GorillaController::start() {
    gorillaAnimator = gameObject().getComponent<anim::AnimationController>();
    navMeshAgent = gameObject().getComponent<nav::NavMeshAgent>();
    // The delay is read once here, so changing walkingStartTime afterwards does not move the
    // start.
    invoke("Walk", walkingStartTime);
}

void GorillaController::Walk() {
    if (gorillaAnimator) gorillaAnimator->setBool("Walk", true);
    if (navMeshAgent && walkingDestination) navMeshAgent->setDestination(walkingDestination->position());
}

void GorillaController::onTriggerEnter(physics::Collider& other) {
    if (!other.compareTag("DialogueTrigger")) return;
    if (gorillaAnimator) {
        // Walk is cleared before Fight is set, so the two flags are not left on together. The
        // agent's destination stays as Walk() set it.
        gorillaAnimator->setBool("Walk", false);
        gorillaAnimator->setBool("Fight", true);
    }
}
