#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

class playercontroller;

// A ladder's trigger volume. While the first-person player is inside it, the player's ladder fields
// say so: `climbladder` is set, `ladderforward` is this object's forward (the way the player faces
// while climbing), `climbdirection` is `climbdirection` here, and `ladderposition` is the point
// `standOff` in front of the ladder's axis at the player's height, so the player hugs the rungs
// without being pulled up or down. Pushing forward into the ladder from the ground lifts the player
// onto the first rung. Leaving the volume clears the fields.
class ladder : public engine::Behaviour {
public:
    engine::Vector3 climbdirection{0, 1, 0};
    float standOff = 0.45f;
    // How far "Vertical" forward lifts a grounded player onto the rungs.
    float mountLift = 0.25f;

    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerStay(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

    static void describe(engine::TypeBuilder<ladder>& t) {
        t.field("climbdirection", &ladder::climbdirection)
            .field("standOff", &ladder::standOff)
            .field("mountLift", &ladder::mountLift);
    }

private:
    void hold(playercontroller& player);
};
