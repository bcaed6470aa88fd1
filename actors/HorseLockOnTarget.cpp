/*
 * Copies the camera's lock into `targetToLock` at each physics step, or clears it when the camera
 * or its lock is missing, then turns the transform toward a target in range.
 */
#include "actors/HorseLockOnTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ThirdPersonCamera.h"

void HorseLockOnTarget::fixedUpdate() {
    auto camera = character::ThirdPersonCamera::instance();
    if (!camera || !camera->lockTarget) {
        targetToLock.reset();
        return;
    }
    targetToLock = camera->lockTarget;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 there = targetToLock->position();
    if (glm::length(there - here) < LockOnDistance) {
        // Using the horse's own height keeps it from pitching toward a higher or lower target.
        const engine::Vector3 level(there.x, here.y, there.z);
        // A target straight above or below gives no horizontal direction to look along, so the
        // heading is left alone.
        if (glm::length(level - here) > 1e-4f) transform().lookAt(level);
    }
}

void HorseLockOnTarget::describe(engine::TypeBuilder<HorseLockOnTarget>& t) {
    t.field("targetToLock", &HorseLockOnTarget::targetToLock)
        .field("LockOnDistance", &HorseLockOnTarget::LockOnDistance)
        .field("LockTarget", &HorseLockOnTarget::LockTarget);
}
