/*
 * Reacts to the player character entering a level's trigger volumes. The input component calls in
 * through the installed static function, the entering character is checked, and the volume's tag
 * then picks a battle event or a conversation.
 */
#include "flow/PlayerTriggerHandler.h"

#include "flow/LevelsHandler.h"
#include "framework/EventManager.h"
#include "framework/GameConstants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/character/ThirdPersonInput.h"

namespace VornGameArchitecture {

void PlayerTriggerHandler::install() {
    character::ThirdPersonInput::setTriggerHandler(&OnPlayerTrigger);
}

bool PlayerTriggerHandler::IsPlayerCharacter(const engine::GameObject& character) {
    // Once a player is spawned, identity decides and the tag is ignored, so a second character
    // tagged as player does not count.
    if (engine::GameObject* spawned = GameConstants::CURRENT_PLAYER.get()) return spawned == &character;
    return character.compareTag(GameConstants::PLAYER_TAG);
}

void PlayerTriggerHandler::OnPlayerTrigger(character::ThirdPersonInput& player, engine::GameObject& trigger) {
    // The input component also drives characters that are not the player's; their entries do nothing.
    if (!IsPlayerCharacter(player.gameObject())) return;
    if (trigger.compareTag("BattleTrigger")) {
        engine::Log::log("Battle triggered by '" + trigger.name() + "'");
        trigger.setActive(false);
        EventManager::OnBattleTriggered.raise(&player.transform());
    } else if (trigger.compareTag("DialogueTrigger")) {
        engine::Log::log("Dialogue triggered by '" + trigger.name() + "'");
        trigger.setActive(false);
        auto registry = LevelsHandler::levelHanderInstance;
        // The volume is already off here, so without an active level the conversation is skipped
        // and this volume does not offer it again.
        if (registry && registry->activeLevel) registry->activeLevel->ActiveNextDialogue(2);
    }
}

} // namespace VornGameArchitecture
