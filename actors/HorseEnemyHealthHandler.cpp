/*
 * Reacts to a mounted enemy's hits and death through the rider's animator, the sound manager and
 * the sibling components on the same object. Recievedamage() just plays reactions, while
 * OnEnemyDead() shuts the rider down step by step. Each part is looked up when needed and skipped
 * if absent.
 */
#include "actors/HorseEnemyHealthHandler.h"

#include "actors/HorseEnemyShooting.h"
#include "flow/GamePlayManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/character/ThirdPersonAnimator.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/horse/Rider.h"
#include "platform/packages/horse/RiderLink.h"

using VornGameArchitecture::GamePlayManager;

void HorseEnemyHealthHandler::start() {}

// The pointer refers to an object inside the ThirdPersonAnimator component, so callers use it at
// once and do not keep or delete it.
character::AnimatorParameters* HorseEnemyHealthHandler::riderAnimator() const {
    auto* animated = gameObject().getComponent<character::ThirdPersonAnimator>();
    return animated ? &animated->animator() : nullptr;
}

void HorseEnemyHealthHandler::Recievedamage(character::Damage) {
    if (auto* animator = riderAnimator()) animator->setTrigger("Damaged1");
    if (auto manager = GamePlayManager::gamePlayManagerInstance) manager->PlayHurtSound();
}

void HorseEnemyHealthHandler::OnEnemyDead(engine::GameObject*) {
    engine::Log::log("Enemy Dead");
    // Stops the repeating shot timer first, since it would otherwise go on firing from a dead
    // rider.
    if (auto* shooting = gameObject().getComponent<HorseEnemyShooting>()) shooting->CancelShootingInvoke();
    if (auto manager = GamePlayManager::gamePlayManagerInstance) manager->PlayDeathSound();
    if (riderCombat) riderCombat->isDead = true;
    if (auto* animator = riderAnimator()) {
        // The weapon action goes back to idle before the death trigger, so a shot in progress does
        // not leave its action set during the death animation.
        animator->setInteger("WeaponAction", horse::RiderCombat::idleWeaponAction);
        animator->setTrigger("Death");
        animator->setBool("Death1", true);
    }
    // The riding components are disabled, not destroyed, and after the animator has received its
    // death values.
    if (auto* rider = gameObject().getComponent<horse::Rider>()) rider->setEnabled(false);
    if (riderCombat) riderCombat->setEnabled(false);
    if (auto* link = gameObject().getComponent<horse::RiderLink>()) link->setEnabled(false);
    // Frees the player's camera from a target that is now dead.
    if (auto camera = character::ThirdPersonCamera::instance()) camera->ClearLockTarget();
}

void HorseEnemyHealthHandler::describe(engine::TypeBuilder<HorseEnemyHealthHandler>& t) {
    t.field("riderCombat", &HorseEnemyHealthHandler::riderCombat)
        .method("Recievedamage", &HorseEnemyHealthHandler::Recievedamage)
        .method("OnEnemyDead", &HorseEnemyHealthHandler::OnEnemyDead);
}
