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
// next conversation 2 s later. Installed into the player's input component.
class PlayerTriggerHandler {
public:
    // Makes this the trigger handler of every player input component.
    static void install();
    static void OnPlayerTrigger(character::ThirdPersonInput& player, engine::GameObject& trigger);
};

} // namespace VornGameArchitecture
