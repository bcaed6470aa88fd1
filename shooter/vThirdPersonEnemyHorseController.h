#pragma once

#include "platform/engine/Object.h"
#include "platform/packages/character/ThirdPersonAnimator.h"

// An enemy's character controller: the package's animated motor without the player registry.
// Every enemy's object gets the " Instance" suffix when it starts; none is ever taken for a
// duplicate player, and `instance` stays empty.
class vThirdPersonEnemyHorseController : public character::ThirdPersonAnimator {
public:
    static inline engine::Ref<vThirdPersonEnemyHorseController> instance;

    void start() override;

    static void describe(engine::TypeBuilder<vThirdPersonEnemyHorseController>& t);
};
