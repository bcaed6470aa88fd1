/*
 * Keeps a gun's ammunition and two countdowns, one between shots and one for the reload. takeShot
 * and Reload start them and update runs them down, so a waiting gun becomes ready again only while
 * its update runs. Rounds move from reserve to clip when the reload countdown ends, not when it
 * begins.
 */
#include "platform/packages/character/ShooterWeapon.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/ShotEffects.h"

#include <algorithm>

namespace character {

bool ShooterWeapon::canShoot() const {
    return ammo > 0 && cooldown_ <= 0 && reloadLeft_ <= 0;
}

bool ShooterWeapon::takeShot() {
    if (!canShoot()) return false;
    --ammo;
    // The default rate of 2.5 gives 0.4 seconds between shots. A rate of zero or less means no
    // delay, which also avoids dividing by zero.
    cooldown_ = fireRate > 0 ? 1.0f / fireRate : 0.0f;
    return true;
}

bool ShooterWeapon::Reload() {
    // Refusing during a reload keeps repeated presses from starting the countdown over.
    if (reloadLeft_ > 0 || ammo >= clipSize || reserveAmmo <= 0) return false;
    reloadLeft_ = reloadTime;
    return true;
}

void ShooterWeapon::update() {
    const float dt = engine::time().deltaTime();
    if (cooldown_ > 0) cooldown_ -= dt;
    // The countdown is lowered inside the condition, so the refill runs once, on the update that
    // brings it to zero or below.
    if (reloadLeft_ > 0 && (reloadLeft_ -= dt) <= 0) {
        reloadLeft_ = 0;
        // Takes what the clip lacks or what the reserve has, whichever is less: 2 of 6 rounds with
        // 3 in reserve takes 3, leaving 5 and 0.
        const int taken = std::min(clipSize - ammo, reserveAmmo);
        ammo += taken;
        reserveAmmo -= taken;
    }
}

engine::Vector3 ShooterWeapon::muzzlePosition() const {
    return muzzle ? muzzle->position() : transform().position();
}

engine::Vector3 ShooterWeapon::muzzleForward() const {
    return muzzle ? muzzle->forward() : transform().forward();
}

ShotEffects* ShooterWeapon::effects() const {
    // Looked up on each call, and callers must allow for null.
    return gameObject().getComponentInChildren<ShotEffects>(true);
}

void ShooterWeapon::describe(engine::TypeBuilder<ShooterWeapon>& t) {
    // The two countdowns are not listed, so they stay run-time state.
    t.field("damage", &ShooterWeapon::damage)
        .field("fireRate", &ShooterWeapon::fireRate)
        .field("clipSize", &ShooterWeapon::clipSize)
        .field("ammo", &ShooterWeapon::ammo)
        .field("reserveAmmo", &ShooterWeapon::reserveAmmo)
        .field("reloadTime", &ShooterWeapon::reloadTime)
        .field("range", &ShooterWeapon::range)
        .field("hitLayers", &ShooterWeapon::hitLayers)
        .field("muzzle", &ShooterWeapon::muzzle)
        .field("attackID", &ShooterWeapon::attackID)
        .field("moveSetID", &ShooterWeapon::moveSetID)
        .field("upperBodyID", &ShooterWeapon::upperBodyID)
        .field("handIKTarget", &ShooterWeapon::handIKTarget)
        .field("useLeftHandIK", &ShooterWeapon::useLeftHandIK)
        .field("ikOnIdle", &ShooterWeapon::ikOnIdle)
        .field("ikOnStrafe", &ShooterWeapon::ikOnStrafe)
        .field("ikOnFree", &ShooterWeapon::ikOnFree)
        .field("ikWhileAttacking", &ShooterWeapon::ikWhileAttacking)
        .field("useRiderAim", &ShooterWeapon::useRiderAim)
        .method("Reload", &ShooterWeapon::Reload);
}

} // namespace character
