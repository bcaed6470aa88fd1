/*
 * Connects the horse package's followers to the game's battle event through hooks.
 */
#include "flow/HorseBattleTargeting.h"

#include "framework/EventManager.h"
#include "platform/packages/horse/HorseAIFollower.h"

namespace VornGameArchitecture {

void HorseBattleTargeting::install() {
    horse::HorseAIFollower::setEnableHooks(&Subscribe, &Unsubscribe);
}

void HorseBattleTargeting::Subscribe(horse::HorseAIFollower& follower) {
    EventManager::OnBattleTriggered.add<&horse::HorseAIFollower::SetTarget>(&follower);
}

// Must name the same method and follower as Subscribe, or the follower stays registered after it
// is disabled.
void HorseBattleTargeting::Unsubscribe(horse::HorseAIFollower& follower) {
    EventManager::OnBattleTriggered.remove<&horse::HorseAIFollower::SetTarget>(&follower);
}

} // namespace VornGameArchitecture
