/*
 * Builds a two-barrel gun on Firearm, where the clip count picks both the barrel for a shot and
 * one of two reload routines. Firearm::reload() does the gating and calls startReload(), which
 * starts the shell drop, the timed loading and the reload clip together.
 */
#include "fpweapons/DBshotgun.h"

#include "fpweapons/weaponselector.h"

#include <algorithm>

void DBshotgun::describe(engine::TypeBuilder<DBshotgun>& t) {
    t.base<Firearm>()
        .field("muzzleRight", &DBshotgun::muzzleRight)
        .field("muzzlesmokeright", &DBshotgun::muzzlesmokeright)
        .field("muzzleLeft", &DBshotgun::muzzleLeft)
        .field("muzzlesmokeleft", &DBshotgun::muzzlesmokeleft)
        .field("reloadSound", &DBshotgun::reloadSound)
        .field("reload2Sound", &DBshotgun::reload2Sound)
        .field("reloadAnim", &DBshotgun::reloadAnim)
        .field("reload2Anim", &DBshotgun::reload2Anim);
}

Muzzle DBshotgun::chooseMuzzle() {
    if (currentammo == 1) return {muzzleLeft.get(), muzzlesmokeleft.get()};
    return {muzzleRight.get(), muzzlesmokeright.get()};
}

void DBshotgun::startReload() {
    // Cases are counted after shellejectdelay, so the delay must run out before load() at half the
    // clip: from empty that drops 2 cases, after the first load only 1.
    startRoutine(ejectshell(shellejectdelay));
    if (currentammo <= 0) {
        startRoutine(setreload(myanimation.length(reloadAnim)));
        playReloadSound(reloadSound);
        myanimation.play(reloadAnim);
    } else {
        startRoutine(setreload2(myanimation.length(reload2Anim)));
        playReloadSound(reload2Sound);
        myanimation.play(reload2Anim);
    }
}

void DBshotgun::load() {
    // A clip of 2 gives 1 per call; an empty or negative reserve gives 0, and std::max keeps the
    // upper bound from falling below the lower.
    const int n = std::clamp(clipSize / 2, 0, std::max(ammo, 0));
    currentammo += n;
    ammo -= n;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

engine::Routine DBshotgun::setreload(float waitTime) {
    lockReload();
    co_await engine::WaitForSeconds{0.5f * waitTime};
    load();
    co_await engine::WaitForSeconds{0.2f * waitTime};
    load();
    co_await engine::WaitForSeconds{0.3f * waitTime};
    unlockReload();
}

engine::Routine DBshotgun::setreload2(float waitTime) {
    lockReload();
    co_await engine::WaitForSeconds{0.5f * waitTime};
    load();
    co_await engine::WaitForSeconds{0.5f * waitTime};
    unlockReload();
}
