/*
 * Runs a gun frame by frame: update() settles pose, view and spread, works out canfire, then
 * reloads or fires. fire() plays the shot, lowers the count and lets derived classes choose
 * muzzle, sound source and clip through virtual hooks. Timed work runs in routines that share
 * isreloading, canaim and the two ammo counts with update(). Cartridges move from ammo to
 * currentammo, and the inventory is told the new reserve after each move.
 */
#include "fpweapons/Firearm.h"

#include "fpweapons/KitSupport.h"
#include "fpweapons/camerarotate.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>

void Firearm::describe(engine::TypeBuilder<Firearm>& t) {
    t.base<WeaponBase>()
        .field("aimposition", &Firearm::aimposition)
        .field("aimFOV", &Firearm::aimFOV)
        .field("weaponaimFOV", &Firearm::weaponaimFOV)
        .field("spreadNormal", &Firearm::spreadNormal)
        .field("spreadAim", &Firearm::spreadAim)
        .field("projectilecount", &Firearm::projectilecount)
        .field("recoil", &Firearm::recoil)
        .field("ammo", &Firearm::ammo)
        .field("currentammo", &Firearm::currentammo)
        .field("clipSize", &Firearm::clipSize)
        .field("emptySound", &Firearm::emptySound)
        .field("fireSound", &Firearm::fireSound)
        .field("fireAnim", &Firearm::fireAnim)
        .field("fireAnimSpeed", &Firearm::fireAnimSpeed)
        .field("muzzle", &Firearm::muzzle)
        .field("muzzlesmoke", &Firearm::muzzlesmoke)
        .field("shell", &Firearm::shell)
        .field("shellPos", &Firearm::shellPos)
        .field("shellejectdelay", &Firearm::shellejectdelay)
        .field("shellLifetime", &Firearm::shellLifetime)
        .method("fire", &Firearm::fire)
        .method("reload", &Firearm::reload)
        .method("pickAmmo", &Firearm::pickAmmo);
}

// The count the weapon starts with becomes its full clip, replacing whatever clipSize held before.
void Firearm::start() {
    clipSize = currentammo;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    myanimation.stop();
    onstart();
}

void Firearm::onstart() {
    if (faulty_) return;
    retract = false;
    stopSources();
    copyShotValues(projectilecount);
    firstUse(ammo);
    if (inventory) inventory->showAIM(false);
    // Must come before the reload() below, which refuses to start while a clip is playing.
    myanimation.stop();
    if (isreloading) {
        // A reload cut short (the weapon was put away under it) starts again from where the
        // counts are, rather than leaving the weapon locked.
        isreloading = false;
        reload();
        return;
    }
    playOnce(myAudioSource, readySound, 1);
    myanimation.play(readyAnim);
    canaim = canfire = true;
    onstartEnd();
}

void Firearm::update() {
    if (faulty_ || !inventory) return;
    const float dt = engine::time().deltaTime();
    // 1. Reload on request.
    if (engine::input().getButton("Reload") && currentammo != clipSize && ammo > 0) reload();
    // 2. Fields of view and spread.
    moveFieldsOfView();
    // The pose step further down sets inaccuracy, so the value handed over here is the one chosen
    // on the previous frame.
    if (weaponfirer) weaponfirer->inaccuracy = inaccuracy;
    // 3 and 4. Grenade and melee.
    startGrenadeAndMelee(canfire);
    // 5. The pose.
    const float step = speed * dt;
    if (retract) {
        // The other two branches set canfire afresh each frame but leave canaim alone; onstart()
        // or unlockReload() turns that back on.
        canaim = canfire = false;
        movePose(retractPos, 2 * step);
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else if (playercontrol && playercontrol->running) {
        canfire = false;
        movePose(runposition, step);
        wantedrotation = {runXrotation, runYrotation, 0};
        nextField = normalFOV;
        weaponnextfield = weaponnormalFOV;
    } else {
        canfire = true;
        wantedrotation = {0, 0, 0};
        const bool aiming = kit::held("Aim") && canaim;
        freePose(aiming);
        if (aiming) {
            inaccuracy = spreadAim;
            movePose(aimposition, step);
            nextField = aimFOV;
            weaponnextfield = weaponaimFOV;
        } else {
            inaccuracy = spreadNormal;
            movePose(normalposition, step);
            nextField = normalFOV;
            weaponnextfield = weaponnormalFOV;
        }
    }
    // 6. The clip count for the display.
    inventory->currentammo = currentammo;
    // 7. Tilt.
    turnTowardWanted(3 * step);
    // 8. An empty clip reloads, or clicks when the reserve is empty too.
    if (currentammo <= 0) {
        if (ammo > 0) {
            reload();
        } else {
            // Clearing canfire has to follow the pose step, which may just have set it true. With
            // Fire1 held, the click sounds only in frames where myAudioSource is not already
            // playing.
            canfire = canreload = false;
            if (!kit::held("Fire1"))
                canreload = true;
            else if (myAudioSource && myAudioSource->isPlaying())
                canreload = true;
            else if (myAudioSource && emptySound)
                myAudioSource->playOneShot(emptySound);
        }
    }
    // 9. Fire.
    if (!isreloading && canfire) {
        inventory->showAIM(crosshairWhenReady());
        if (kit::held("Fire1")) fire();
    } else {
        inventory->showAIM(false);
    }
}

void Firearm::kick() {
    engine::Vector3 p = transform().localPosition();
    p.z += kit::randomRange(-0.05f, -0.01f);
    transform().setLocalPosition(p);
}

void Firearm::addRecoil() {
    if (cameracontroller) cameracontroller->dorecoil(recoil);
}

void Firearm::addRecoilDirectly() {
    // With recoil 5 and a 0.02 s frame this adds 5 × 0.02 × 20 = 2.
    if (cameracontroller) cameracontroller->rotationY += recoil * engine::time().deltaTime() * 20;
}

void Firearm::shot(bool changeClipSpeed) {
    startRoutine(flashthemuzzle(chooseMuzzle()));
    if (weaponfirer)
        for (int i = 0; i < projectilecount; ++i)
            weaponfirer->firebullet();
    playPitched(fireSource(), fireSound, 0.9f);
    const std::string& clip = fireClip();
    if (changeClipSpeed) myanimation.setSpeed(clip, fireAnimSpeed);
    myanimation.play(clip);
}

void Firearm::fire() {
    // Holding Fire1 calls this every frame; the playing clip turns the extra calls away, so the
    // clip's length and speed set the rate of fire.
    if (myanimation.isPlaying()) return;
    kick();
    addRecoil();
    // Must run before the count drops and afterShot() toggles hands, because the muzzle, source
    // and clip hooks read that state. A double barrel with 2 loaded picks the right muzzle, with 1
    // the left.
    shot();
    currentammo -= 1;
    afterShot();
    // While the fire clip is still playing, reload() turns this call away; update() asks again
    // each frame as long as the reserve has cartridges.
    if (currentammo <= 0) reload();
}

void Firearm::reload() {
    // The isreloading test keeps a second routine from starting beside the first and loading
    // twice.
    if (myanimation.isPlaying() || !canreload || isreloading) return;
    startReload();
}

// Also stops weapon switching and climbing, so a routine that calls this must reach unlockReload()
// on its way out, or the player stays held.
void Firearm::lockReload() {
    isreloading = true;
    canaim = false;
    if (inventory) inventory->canswitch = false;
    if (playercontrol) playercontrol->canclimb = false;
}

void Firearm::unlockReload() {
    isreloading = false;
    canaim = true;
    if (inventory) inventory->canswitch = true;
    if (playercontrol) playercontrol->canclimb = true;
}

void Firearm::loadOne() {
    currentammo += 1;
    ammo -= 1;
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
}

void Firearm::emitSmoke(engine::GameObject* smoke) {
    if (!smoke) return;
    // The emitter is a hidden puff at the muzzle; each shot lets a copy of it go.
    engine::Transform& at = smoke->transform();
    engine::GameObject* puff = kit::spawn(smoke, at.position(), at.rotation(), 3);
    if (puff) puff->transform().setLocalScale(at.lossyScale());
}

engine::Routine Firearm::flashthemuzzle(Muzzle chosen) {
    // Smoke goes first, so a muzzle without a flash object still gives its puff.
    emitSmoke(chosen.smoke);
    engine::Ref<engine::GameObject> flash(chosen.flash);
    if (!flash) co_return;
    engine::Vector3 e = flash->transform().localEulerAngles();
    // A random roll about z makes the same flash object look different from shot to shot.
    e.z = kit::randomRange(0, 360);
    flash->transform().setLocalEulerAngles(e);
    flash->setActive(true);
    co_await engine::WaitForSeconds{0.05f};
    // Tested again because the object may have been destroyed during the wait.
    if (flash) flash->setActive(false);
}

engine::Routine Firearm::ejectshell(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    if (!shell || !shellPos) co_return;
    // The pose is read after the wait, so cases fall from where the gun is by then, not where it
    // was when the routine started.
    const engine::Vector3 at = shellPos->position();
    const engine::Quaternion turn = shellPos->rotation();
    if (!ejectsChambers()) {
        engine::GameObject* one = kit::spawn(shell.get(), at, turn, shellLifetime);
        ++shellsEjected;
        if (one)
            if (auto* body = one->getComponent<physics::Rigidbody>()) {
                body->addRelativeForce({30, 80, 0});
                body->addRelativeTorque({500, 20, 800});
            }
        co_return;
    }
    // One case for each empty chamber at this moment: a clip of 12 with 5 left drops 7, and a full
    // one drops none.
    for (int i = clipSize - currentammo; i > 0; --i) {
        kit::spawn(shell.get(), at, turn, shellLifetime);
        ++shellsEjected;
    }
}

// The two fractions split waitTime around the swap. With a clip of 20 and 5 still in it, a reserve
// of 200 ends as 20 loaded and 180 left; a reserve of 8 ends as 8 loaded and 0 left.
engine::Routine Firearm::clipSwap(float waitTime, float before, float after, bool bow) {
    lockReload();
    if (bow) canfire = false;
    const int old = currentammo;
    co_await engine::WaitForSeconds{before * waitTime};
    int next = clipSize;
    if (next < clipSize - old)
        next = clipSize - old;
    else if (next > ammo)
        next = ammo;
    currentammo = next;
    // Follows the sizing of next, which has to see the reserve before it is reduced.
    ammo -= std::min(clipSize, ammo);
    if (inventory) inventory->UpdateCurrentWeaponAmmo(ammo);
    // Called before the second wait, so the hook runs while the weapon is still locked.
    onClipSwapped();
    co_await engine::WaitForSeconds{after * waitTime};
    unlockReload();
}
