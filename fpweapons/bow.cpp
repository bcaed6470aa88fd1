/*
 * Runs the bow as a per-frame choice of pose followed by drawing, reloading and shooting. update
 * first settles isaiming, then starts doaim when that differs from the last frame, and doaim opens
 * or closes canfire once its clip has ended. fire spawns the projectile and lowers currentammo,
 * which leads to a reload when it reaches zero. The order in update matters, because each later
 * step relies on the flags set before it.
 */
#include "fpweapons/bow.h"

#include "fpweapons/KitSupport.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void bow::describe(engine::TypeBuilder<bow>& t) {
    t.base<Firearm>()
        .field("aimSound", &bow::aimSound)
        .field("aimAnim", &bow::aimAnim)
        .field("unaimAnim", &bow::unaimAnim)
        .field("arrow", &bow::arrow)
        .field("projectile", &bow::projectile)
        .field("projectilePos", &bow::projectilePos)
        .field("reloadAnim", &bow::reloadAnim)
        .field("reloadSound", &bow::reloadSound)
        .field("isaiming", &bow::isaiming)
        .field("lastaiming", &bow::lastaiming)
        .method("fire", &bow::fire);
}

// A bow just taken out is not drawn yet, so shooting waits until doaim allows it.
void bow::onstartEnd() {
    if (arrow) arrow->setActive(true);
    canfire = false;
}

void bow::onClipSwapped() {
    if (arrow) arrow->setActive(true);
}

void bow::update() {
    // Until firstUse has found the inventory, the bow stands still; the code below uses it without
    // further tests.
    if (faulty_ || !inventory) return;
    const float dt = engine::time().deltaTime();
    moveFieldsOfView();
    // No grenade or melee can start while the bow was being aimed in the previous frame, as
    // isaiming is not yet updated here.
    startGrenadeAndMelee(!isaiming);
    const float step = speed * dt;
    const bool running = playercontrol && playercontrol->running;
    if (retract) {
        // canaim stays off after retract ends until a melee or grenade routine turns it back on.
        isaiming = canaim = false;
        movePose(retractPos, 2 * step);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (running) {
        isaiming = false;
        movePose(runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (kit::held("Aim") && canaim) {
        isaiming = true;
        wantedrotation = {0, 0, 0};
        inventory->showAIM(true);
        movePose(aimposition, step);
        nextField = aimFOV;
        weaponnextfield = weaponaimFOV;
    } else {
        isaiming = false;
        wantedrotation = {0, 0, 0};
        inventory->showAIM(false);
        movePose(normalposition, step);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    }
    // The inventory holds a copy of the count, refreshed each frame before any shot, so a shot
    // fired below shows up there one frame later.
    inventory->currentammo = currentammo;
    turnTowardWanted(3 * step);
    if (isaiming != lastaiming && canaim) {
        // A new draw or release replaces the one under way, so a quick release cannot leave the
        // string drawn.
        if (drawing_) stopRoutine(drawing_);
        drawing_ = startRoutine(doaim(isaiming));
    }
    if (currentammo <= 0) {
        if (ammo > 0) {
            reload();
        } else {
            // Nothing left on the bow or in reserve: shooting is blocked, and the empty sound
            // plays only if the source is idle, so holding "Fire1" does not stack it.
            canfire = canreload = false;
            if (!kit::held("Fire1"))
                canreload = true;
            else if (myAudioSource && myAudioSource->isPlaying())
                canreload = true;
            else if (myAudioSource && emptySound)
                myAudioSource->playOneShot(emptySound);
        }
    }
    if (!isreloading && canfire && kit::held("Fire1")) fire();
    // Must come last, as the comparison above needs the value of the previous frame.
    lastaiming = isaiming;
}

engine::Routine bow::doaim(bool aiming) {
    if (myanimation.isPlaying(fireAnim) || isreloading) co_return;
    const std::string& clip = aiming ? aimAnim : unaimAnim;
    myanimation.play(clip);
    playOnce(myAudioSource, aimSound, 1);
    co_await engine::WaitForSeconds{myanimation.length(clip)};
    // A draw that is stopped early never gets here, so a half-drawn bow does not gain permission
    // to shoot.
    canfire = aiming;
}

void bow::fire() {
    // Any clip still playing blocks the shot, including the draw, the release and the previous
    // shot, even when canfire is true.
    if (myanimation.isPlaying()) return;
    if (projectilePos) kit::spawn(projectile.get(), projectilePos->position(), projectilePos->rotation());
    kick();
    addRecoilDirectly();
    if (arrow) arrow->setActive(false);
    playPitched(fireAudioSource.get(), fireSound, 0.9f);
    myanimation.setSpeed(fireAnim, fireAnimSpeed);
    myanimation.play(fireAnim);
    currentammo -= 1;
    // The reload starts with the shot itself; the check in update covers a bow that is empty for
    // other reasons.
    if (currentammo <= 0) reload();
}

void bow::startReload() {
    const float w = myanimation.length(reloadAnim);
    playReloadSound(reloadSound);
    myanimation.play(reloadAnim);
    startRoutine(clipSwap(w, 0.6f, 0.4f, true));
}
