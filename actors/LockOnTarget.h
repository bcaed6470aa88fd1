#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <vector>

// What a mounted outlaw is locked onto (`currentTarget`), plus candidate targets ordered by
// distance. A fixed `targetToLock` is taken at every physics step while it is strictly nearer than
// `LockOnDistance`, and dropped otherwise; without one the target stays whatever the sensor or
// the operations put there. Each instance makes itself `lockOnTargetInstance` when it starts.
class LockOnTarget : public engine::Behaviour {
public:
    static inline engine::Ref<LockOnTarget> lockOnTargetInstance;

    engine::Ref<engine::Transform> targetToLock;
    engine::Ref<engine::Transform> currentTarget;
    std::vector<engine::Ref<engine::Transform>> targetsList;
    float LockOnDistance = 0;
    bool LockTarget = true;

    void ChangeTarget(engine::Transform* target);
    void SetTarget();
    void AddNewTarget(engine::Transform* newTarget);
    // The first candidate after one prune-or-sort pass, or null.
    engine::Transform* GetTargetTransform();
    // Removes the first failing entry (missing, inactive, or while the current target is no player
    // character) and stops there; with no failing entry sorts the list by distance. With no current
    // target at all, entries are judged on their own (missing or inactive).
    void SortTargets();
    void ToggleTargetLock();

    void start() override;
    void fixedUpdate() override;

    static void describe(engine::TypeBuilder<LockOnTarget>& t);
};
