/*
 * Carries out two player actions that describe() exposes by name. CallHorse() reaches the current
 * player and horse through the shared GameConstants entries, while AimWeapon() flips a flag on the
 * shooter manager.
 */
#include "actors/Dummhy.h"

#include "framework/GameConstants.h"
#include "platform/anim/AnimationController.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/horse/HorseAIFollower.h"

void Dummhy::describe(engine::TypeBuilder<Dummhy>& t) {
    t.field("shooterManager", &Dummhy::shooterManager)
        .field("audioSource", &Dummhy::audioSource)
        .field("call", &Dummhy::call)
        .method("CallHorse", &Dummhy::CallHorse)
        .method("AimWeapon", &Dummhy::AimWeapon);
}

void Dummhy::CallHorse() {
    // The animation, the sound and the horse are checked separately, so one that is missing does
    // not hold back the others.
    if (auto player = GameConstants::CURRENT_PLAYER) {
        if (auto* animator = player->getComponent<anim::AnimationController>())
            animator->setTrigger("Whistle");
    }
    if (audioSource && call) audioSource->playOneShot(call);
    if (auto horse = GameConstants::CURRENT_PLAYER_HORSE) {
        if (auto* follower = horse->getComponent<horse::HorseAIFollower>()) follower->setEnabled(true);
    }
}

void Dummhy::AimWeapon() {
    if (shooterManager) shooterManager->alwaysAiming = !shooterManager->alwaysAiming;
}
