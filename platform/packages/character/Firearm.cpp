/*
 * Decides when a gun may fire and moves rounds from the reserve to the clip. Taking a shot and
 * starting a reload each set a timer that the frame update runs down, and a shot is refused while
 * either is running.
 */
#include "platform/packages/character/Firearm.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/ShotEffects.h"

#include <algorithm>

namespace character {

bool Firearm::canShoot() const {
    return ammo > 0 && cooldown_ <= 0 && reloadLeft_ <= 0;
}

bool Firearm::takeShot() {
    if (!canShoot()) return false;
    --ammo;
    // A fireRate of 5 gives 0.2 seconds between shots; zero or less means no wait and avoids
    // dividing by zero.
    cooldown_ = fireRate > 0 ? 1.0f / fireRate : 0.0f;
    return true;
}

// Only starts the timer: the rounds move when it runs out in `update`, so `ammo` is unchanged on
// return. A second call during a reload is refused and does not restart it.
bool Firearm::Reload() {
    if (reloadLeft_ > 0 || ammo >= clipSize || reserveAmmo <= 0) return false;
    reloadLeft_ = reloadTime;
    return true;
}

void Firearm::update() {
    const float dt = engine::time().deltaTime();
    if (cooldown_ > 0) cooldown_ -= dt;
    // The subtraction sits inside the test so that the refill happens once, in the frame where the
    // time runs out.
    if (reloadLeft_ > 0 && (reloadLeft_ -= dt) <= 0) {
        reloadLeft_ = 0;
        // With clipSize 6, ammo 2 and reserveAmmo 3, the smaller of 4 and 3 is taken, leaving 5 in
        // the clip and 0 in reserve.
        const int taken = std::min(clipSize - ammo, reserveAmmo);
        ammo += taken;
        reserveAmmo -= taken;
    }
}

engine::Vector3 Firearm::muzzlePosition() const {
    return muzzle ? muzzle->position() : transform().position();
}

engine::Vector3 Firearm::muzzleForward() const {
    return muzzle ? muzzle->forward() : transform().forward();
}

ShotEffects* Firearm::effects() const {
    return gameObject().getComponentInChildren<ShotEffects>(true);
}

void Firearm::describe(engine::TypeBuilder<Firearm>& t) {
    t.field("damage", &Firearm::damage)
        .field("fireRate", &Firearm::fireRate)
        .field("clipSize", &Firearm::clipSize)
        .field("ammo", &Firearm::ammo)
        .field("reserveAmmo", &Firearm::reserveAmmo)
        .field("reloadTime", &Firearm::reloadTime)
        .field("range", &Firearm::range)
        .field("hitLayers", &Firearm::hitLayers)
        .field("muzzle", &Firearm::muzzle)
        .field("attackID", &Firearm::attackID)
        .field("moveSetID", &Firearm::moveSetID)
        .field("upperBodyID", &Firearm::upperBodyID)
        .field("handIKTarget", &Firearm::handIKTarget)
        .field("useLeftHandIK", &Firearm::useLeftHandIK)
        .field("ikOnIdle", &Firearm::ikOnIdle)
        .field("ikOnStrafe", &Firearm::ikOnStrafe)
        .field("ikOnFree", &Firearm::ikOnFree)
        .field("ikWhileAttacking", &Firearm::ikWhileAttacking)
        .field("useRiderAim", &Firearm::useRiderAim)
        .method("Reload", &Firearm::Reload);
}

} // namespace character
