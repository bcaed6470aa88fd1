#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

// Turns the first-person player about the vertical axis with "Mouse X". On a ladder (`climbing`) the
// player turns to face along `ladderforward` and may look only a little to either side.
class playerrotate : public engine::Behaviour {
public:
    // Degrees per unit of the "Mouse X" axis.
    float sensitivityX = 2.0f;
    // How far the view may turn away from the ladder while climbing, in degrees.
    float climbLookLimit = 60;
    // Degrees per second at which the player turns to face the ladder.
    float climbTurnSpeed = 240;
    bool respondstoInput = true;
    float yaw = 0;
    bool climbing = false;
    engine::Vector3 ladderforward{0, 0, 1};

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<playerrotate>& t) {
        t.field("sensitivityX", &playerrotate::sensitivityX)
            .field("climbLookLimit", &playerrotate::climbLookLimit)
            .field("climbTurnSpeed", &playerrotate::climbTurnSpeed)
            .field("respondstoInput", &playerrotate::respondstoInput)
            .field("yaw", &playerrotate::yaw)
            .field("climbing", &playerrotate::climbing)
            .field("ladderforward", &playerrotate::ladderforward);
    }
};
