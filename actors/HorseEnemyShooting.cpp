/*
 * Fires a mounted enemy's gun on a repeating timer. start() links the lock-on component, the timer
 * and the rider's aim; Shoot() then aims, casts a ray, plays the gun effect and applies damage,
 * giving up early when a stage has nothing to work with. CancelShootingInvoke() ends the cycle.
 */
#include "actors/HorseEnemyShooting.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

void HorseEnemyShooting::start() {
    lockTarget = gameObject().getComponent<LockOnTarget>();
    invokeRepeating("Shoot", 5, shootingRate);
    // Copied once, so a later change to activeWeapon does not reach Shoot().
    Gun = activeWeapon;
    // The rider combat aims where the latest lock-on holder points.
    if (riderCombat)
        riderCombat->aimTargetSource = [] {
            // The instance is read on every call rather than captured, so the aim follows a change
            // of holder and is null when there is none.
            auto holder = LockOnTarget::lockOnTargetInstance;
            return holder ? holder->currentTarget.get() : nullptr;
        };
}

void HorseEnemyShooting::Shoot() {
    if (!lockTarget || !lockTarget->currentTarget || !shootingPoint) return;
    targetToShoot = lockTarget->currentTarget;
    // The rider's fire action is set before the ray is cast, so it plays even for a shot that hits
    // nothing.
    if (riderCombat) riderCombat->SetWeaponAction(horse::RiderCombat::fireProjectile);
    vectorToAdd = targetToShoot->position() + engine::Vector3(0, 0.5f, 0);
    engine::Transform& muzzle = shootingPoint->transform();
    // At nearly zero distance there is no direction to look in, so the muzzle keeps its current
    // rotation.
    if (glm::length(vectorToAdd - muzzle.position()) > 1e-4f) muzzle.lookAt(vectorToAdd);
    // Clears the result of the previous shot, so a miss leaves no old collider behind.
    AimRayCastHit = {};
    if (!physics::Physics::raycast(muzzle.position(), muzzle.forward(), AimRayCastHit, 30.0f,
                                   physics::LayerMask::defaultRaycastLayers, physics::QueryTriggers::Ignore))
        return;
    if (Gun) Gun->FireProjectile(AimRayCastHit);
    // Something standing in front of the player takes the ray, and the shot then does no damage.
    if (AimRayCastHit.collider && AimRayCastHit.collider->compareTag("Player")) {
        playerDamage.sender = &transform();
        playerDamage.damageValue = 1;
        character::applyDamage(&targetToShoot->gameObject(), playerDamage);
    }
}

void HorseEnemyShooting::CancelShootingInvoke() {
    cancelInvoke("Shoot");
}

void HorseEnemyShooting::describe(engine::TypeBuilder<HorseEnemyShooting>& t) {
    t.field("activeWeapon", &HorseEnemyShooting::activeWeapon)
        .field("shootingPoint", &HorseEnemyShooting::shootingPoint)
        .field("riderCombat", &HorseEnemyShooting::riderCombat)
        .field("shootingRate", &HorseEnemyShooting::shootingRate)
        .field("playerDamage", &HorseEnemyShooting::playerDamage)
        .method("Shoot", &HorseEnemyShooting::Shoot)
        .method("CancelShootingInvoke", &HorseEnemyShooting::CancelShootingInvoke);
}
