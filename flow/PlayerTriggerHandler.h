#pragma once

namespace character {
class ThirdPersonInput;
}
namespace engine {
class GameObject;
}

namespace VornGameArchitecture {

// What the player character does on entering a level's trigger volumes, tested by tag in this order:
// "BattleTrigger" switches the volume off (so it fires once) and raises the battle event with the
// player's placement; "DialogueTrigger" switches the volume off and asks the running level for its
// next conversation 2 s later. Installed into the character package's input component, which every
// character may use; only entries by the player's own character count (see IsPlayerCharacter).
class PlayerTriggerHandler {
public:
    // Makes this the trigger handler of the input components.
    static void install();
    static void OnPlayerTrigger(character::ThirdPersonInput& player, engine::GameObject& trigger);
    // The character the level spawned for the player (GameConstants::CURRENT_PLAYER); before any
    // spawn, a character tagged "Player".
    static bool IsPlayerCharacter(const engine::GameObject& character);
};

} // namespace VornGameArchitecture
