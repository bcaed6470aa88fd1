/*
 * Routes the player's trigger contacts by tag to the event bus or the running level. The handler
 * is a static function installed once, so it holds no state and looks up the level at each
 * contact.
 */
#include "flow/PlayerTriggerHandler.h"

#include "flow/LevelsHandler.h"
#include "framework/EventManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace VornGameArchitecture {

void PlayerTriggerHandler::install() {
    character::ThirdPersonInput::setTriggerHandler(&OnPlayerTrigger);
}

void PlayerTriggerHandler::OnPlayerTrigger(character::ThirdPersonInput& player, engine::GameObject& trigger) {
    if (trigger.compareTag("BattleTrigger")) {
        engine::Log::log("Battle triggered by '" + trigger.name() + "'");
        trigger.setActive(false);
        // Raised after the switch-off, so a throwing listener cannot leave the volume active.
        EventManager::OnBattleTriggered.raise(&player.transform());
    } else if (trigger.compareTag("DialogueTrigger")) {
        engine::Log::log("Dialogue triggered by '" + trigger.name() + "'");
        trigger.setActive(false);
        auto registry = LevelsHandler::levelHanderInstance;
        // Without an active level the volume is still used up.
        if (registry && registry->activeLevel) registry->activeLevel->ActiveNextDialogue(2);
    }
}

} // namespace VornGameArchitecture
