#pragma once

#include "platform/packages/character/ThirdPersonController.h"

// The player's character controller: the package's third-person controller, single-instance
// registry included, under the game's class name.
class vThirdPersonHorseController : public character::ThirdPersonController {
public:
    static void describe(engine::TypeBuilder<vThirdPersonHorseController>& t) {
        t.base<character::ThirdPersonController>();
    }
};
