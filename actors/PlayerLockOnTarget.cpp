/*
 * Follows the camera's lock at each physics step and can also end it, either for distance or
 * through NullLockTarget. The camera owns the lock: `targetToLock` and the button are only brought
 * into line with it on the next step, so they may lag behind a change.
 */
#include "actors/PlayerLockOnTarget.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/LockOn.h"
#include "platform/packages/character/ThirdPersonCamera.h"

void PlayerLockOnTarget::start() {
    shooterManager = gameObject().getComponent<character::ShooterManager>();
}

void PlayerLockOnTarget::fixedUpdate() {
    auto camera = character::ThirdPersonCamera::instance();
    if (camera && camera->lockTarget) {
        // The button is switched only when its state differs, not at every step.
        if (shootingButton && !shootingButton->activeSelf()) shootingButton->setActive(true);
        targetToLock = camera->lockTarget;
        const float distance = glm::length(transform().position() - targetToLock->position());
        // Without a ShooterManager, or while it is not always aiming, distance does not end the
        // lock. After clearing, `targetToLock` and the button stay as they are until a later step
        // finds no lock.
        if (distance > LockOnDistance && shooterManager && shooterManager->alwaysAiming)
            camera->ClearLockTarget();
    } else {
        if (shootingButton && shootingButton->activeSelf()) shootingButton->setActive(false);
        targetToLock.reset();
    }
}

void PlayerLockOnTarget::NullLockTarget() {
    // The component is disabled as well as the lock cleared; nothing here enables it again.
    if (auto* lockOn = gameObject().getComponent<character::LockOn>()) lockOn->setEnabled(false);
    if (auto camera = character::ThirdPersonCamera::instance()) camera->ClearLockTarget();
}

void PlayerLockOnTarget::describe(engine::TypeBuilder<PlayerLockOnTarget>& t) {
    t.field("targetToLock", &PlayerLockOnTarget::targetToLock)
        .field("LockOnDistance", &PlayerLockOnTarget::LockOnDistance)
        .field("LockTarget", &PlayerLockOnTarget::LockTarget)
        .field("shootingButton", &PlayerLockOnTarget::shootingButton)
        .method("NullLockTarget", &PlayerLockOnTarget::NullLockTarget);
}
