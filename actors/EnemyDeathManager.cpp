/*
 * Turns hit and death calls into sound, animation and the dismantling of the enemy object. start()
 * caches the body components, Die() removes the behaviour that drives the enemy and may go on to
 * RemoveComponents(), which uses the cached references. Two private flags make death and removal
 * each take effect once.
 */
#include "actors/EnemyDeathManager.h"

#include "flow/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

using VornGameArchitecture::GamePlayManager;

namespace {

// Destroys a component unless it is already on its way out.
void destroyOnce(engine::Object* object) {
    // The isDestroying() check lets callers pass a component that something else has already
    // started to destroy, or null.
    if (object && !object->isDestroying()) engine::destroy(object);
}

} // namespace

void EnemyDeathManager::describe(engine::TypeBuilder<EnemyDeathManager>& t) {
    t.field("isGorilla", &EnemyDeathManager::isGorilla)
        .field("enemyAnimator", &EnemyDeathManager::enemyAnimator)
        .field("removeComponentsAfterDie", &EnemyDeathManager::removeComponentsAfterDie)
        .field("_capsuleCollider", &EnemyDeathManager::_capsuleCollider)
        .field("_rigidbody", &EnemyDeathManager::_rigidbody)
        .field("agent", &EnemyDeathManager::agent)
        .field("enemyAI", &EnemyDeathManager::enemyAI)
        .method("Die", &EnemyDeathManager::Die)
        .method("GetHitReaction", &EnemyDeathManager::GetHitReaction)
        .method("RemoveComponents", &EnemyDeathManager::RemoveComponents);
}

void EnemyDeathManager::start() {
    _capsuleCollider = gameObject().getComponent<physics::CapsuleCollider>();
    _rigidbody = gameObject().getComponent<physics::Rigidbody>();
    agent = gameObject().getComponent<nav::NavMeshAgent>();
    enemyAI = gameObject().getComponent<fpkit::NpcAI>();
}

void EnemyDeathManager::Die() {
    if (dead_) return;
    dead_ = true;
    if (auto manager = GamePlayManager::gamePlayManagerInstance) {
        if (isGorilla)
            manager->PlayGorillaDeathSound();
        else
            manager->PlayDeathSound();
    }
    // Looked up afresh rather than taken from the cached enemyAI, so this works even if start()
    // has not run yet.
    destroyOnce(gameObject().getComponent<fpkit::NpcAI>());
    destroyOnce(gameObject().getComponent<fpkit::NpcAttack>());
    if (enemyAnimator) {
        // Death1 is a bool and stays set, while Death is a trigger that starts the transition
        // once; Attacking is cleared so that it does not compete with them.
        enemyAnimator->setBool("Death1", true);
        enemyAnimator->setBool("Attacking", false);
        enemyAnimator->setTrigger("Death");
    }
    if (removeComponentsAfterDie) RemoveComponents();
}

void EnemyDeathManager::RemoveComponents() {
    // This method is also registered by name and can be called without Die(), so it checks the
    // option itself and keeps its own flag.
    if (!removeComponentsAfterDie || removed_) return;
    removed_ = true;
    destroyOnce(_capsuleCollider.get());
    destroyOnce(_rigidbody.get());
    destroyOnce(agent.get());
    // The delay applies to the whole object: the body stays in the scene for 5 seconds without its
    // collider, rigidbody or agent.
    engine::destroy(&gameObject(), 5);
}

void EnemyDeathManager::GetHitReaction() {
    // A gorilla gets the hit animation without the hurt sound.
    if (!isGorilla) {
        if (auto manager = GamePlayManager::gamePlayManagerInstance) manager->PlayHurtSound();
    }
    if (enemyAnimator) enemyAnimator->setTrigger("Hit");
}
