#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace VornGameArchitecture {

// A trigger volume that lets the tutorial's current step go on: while the player is inside it, the
// first time, it sets the step's AutoContinue and takes its parent object (the marker) away.
class TutorailTrigger : public engine::Behaviour {
public:
    bool Done = false;

    void onTriggerStay(physics::Collider& other) override;
    // The reaction itself, for a player object inside the volume.
    void PlayerInside();

    static void describe(engine::TypeBuilder<TutorailTrigger>& t);
};

} // namespace VornGameArchitecture
