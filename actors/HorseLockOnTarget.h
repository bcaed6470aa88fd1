#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

// On the player's horse: while the camera holds a lock strictly nearer than `LockOnDistance`, the
// horse turns at once to face it about the vertical axis.
class HorseLockOnTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> targetToLock;
    float LockOnDistance = 0;
    bool LockTarget = true;

    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<HorseLockOnTarget>& t);
};
