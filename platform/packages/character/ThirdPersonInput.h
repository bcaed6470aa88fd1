#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace character {

// The player character's input component. Each frame it walks the character with "Horizontal" and
// "Vertical", relative to the third-person camera when there is one, and turns it to face the way it
// walks. When the character enters a trigger volume it hands the volume's object to the trigger
// handler that the game installed (one for every player input component). The camera follows the
// character whose input component was enabled last.
class ThirdPersonInput : public engine::Behaviour {
public:
    using TriggerHandler = std::function<void(ThirdPersonInput& input, engine::GameObject& trigger)>;
    // Installs the game's handler for trigger volumes the player enters; an empty one removes it.
    static void setTriggerHandler(TriggerHandler handler);

    float moveSpeed = 4.0f;
    // Degrees per second.
    float turnSpeed = 540.0f;
    // While set, movement input is ignored (cutscenes, dialogues).
    bool lockInput = false;

    void onEnable() override;
    void start() override;
    void update() override;
    void onTriggerEnter(physics::Collider& other) override;
    // What a trigger entry does: passes the volume's object to the installed handler.
    void enterTrigger(engine::GameObject& trigger);

    static void describe(engine::TypeBuilder<ThirdPersonInput>& t);
};

} // namespace character
