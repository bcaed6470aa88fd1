#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/ShooterManager.h"

// On the player's character: mirrors the camera's lock target, shows the on-screen shoot button
// exactly while a lock exists, and drops a lock strictly farther than `LockOnDistance` while the
// character is always aiming.
class PlayerLockOnTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetToLock;
    float LockOnDistance = 0;
    bool LockTarget = true;
    engine::Ref<engine::GameObject> shootingButton;
    engine::Ref<character::ShooterManager> shooterManager;

    // Switches the character's lock-on off and ends the camera's lock (an on-screen control).
    void NullLockTarget();

    void start() override;
    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<PlayerLockOnTarget>& t);
};
