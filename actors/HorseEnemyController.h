#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/horse/HorseAIFollower.h"

// On an outlaw's horse: when it starts running (on its own after `timeToRun` with `canRun`, else
// on the march event), where it heads on the second battle event, and its escape after the
// player's death.
class HorseEnemyController : public engine::Behaviour {
public:
    float timeToRun = 0;
    bool canRun = false;
    engine::Ref<engine::Transform> changeTargetObject;
    engine::Ref<engine::Transform> runAfterDie;
    engine::Ref<horse::HorseAIFollower> mountAI;

    void StartRunning();
    void RunAfterPlayerDead();
    void SetDestination();
    void ChangeDestination();

    void onEnable() override;
    void onDisable() override;
    void start() override;

    static void describe(engine::TypeBuilder<HorseEnemyController>& t);
};
