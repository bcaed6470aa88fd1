/*
 * Plays a melee swing and, after a delay, fires through another object's raycastfire with the
 * strike's own numbers swapped in.
 */
#include "fpweapons/meleestrike.h"

#include "fpweapons/raycastfire.h"

void meleestrike::awake() {
    clips_ = WeaponClips(gameObject());
}

void meleestrike::melee() {
    clips_.playDefault();
    if (mySource && swingSound) mySource->playOneShot(swingSound);
    startRoutine(strike());
}

engine::Routine meleestrike::strike() {
    co_await engine::WaitForSeconds{strikeDelay};
    raycastfire* firer = rayfirer ? rayfirer->getComponent<raycastfire>() : nullptr;
    if (!firer) co_return;
    // The firer carries the weapon's shot values; the strike borrows it for a moment.
    const float d = firer->damage, r = firer->range, f = firer->force;
    // No co_await stands between here and the restore, so the routine cannot be suspended while
    // the firer holds borrowed values.
    firer->damage = damage;
    firer->range = range;
    firer->force = force;
    firer->fireMelee();
    firer->damage = d;
    firer->range = r;
    firer->force = f;
}
