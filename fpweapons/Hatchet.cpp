/*
 * Runs a melee weapon whose update() moves the pose, turns the model and starts swings while Fire1
 * is held. fire() plays a random sound and clip, then leaves the blow to the delayed routine
 * firedelayed(). No ammunition is tracked, so the inventory is shown a count of 0.
 */
#include "fpweapons/Hatchet.h"

#include "fpweapons/KitSupport.h"
#include "fpweapons/playercontroller.h"
#include "fpweapons/raycastfire.h"
#include "fpweapons/weaponselector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

void Hatchet::describe(engine::TypeBuilder<Hatchet>& t) {
    t.base<WeaponBase>()
        .field("fireSounds", &Hatchet::fireSounds)
        .field("fireAnims", &Hatchet::fireAnims)
        .method("doNormal", &Hatchet::doNormal)
        .method("fire", &Hatchet::fire);
}

void Hatchet::start() {
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    myanimation.stop();
    onstart();
}

void Hatchet::doNormal() {
    retract = false;
    onstart();
}

void Hatchet::onstart() {
    if (faulty_) return;
    copyShotValues(1);
    firstUse(-1);
    if (inventory) inventory->showAIM(false);
    if (myAudioSource && readySound) myAudioSource->playOneShot(readySound);
    myanimation.play(readyAnim);
    canfire = true;
}

void Hatchet::update() {
    if (faulty_ || !inventory) return;
    const float dt = engine::time().deltaTime();
    inventory->currentammo = 0;
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
    moveFieldsOfView();
    startGrenadeAndMelee(true);
    const float step = speed * dt;
    if (retract) {
        canfire = false;
        // Retracting ignores speed and uses a fixed 5 per second, 2.5 times the usual step at the
        // default speed of 2.
        movePose(retractPos, 5 * dt);
    } else {
        canfire = true;
        if (playercontrol && playercontrol->running) {
            movePose(runposition, step);
            wantedrotation = {runXrotation, runYrotation, 0};
        } else {
            movePose(normalposition, step);
            wantedrotation = {0, 0, 0};
        }
    }
    turnTowardWanted(3 * step);
    if (kit::held("Fire1") && canfire) fire();
}

void Hatchet::fire() {
    // The swing clip itself is the cooldown: held fire is ignored until it ends.
    if (myanimation.isPlaying()) return;
    if (!fireSounds.empty())
        playPitched(
            fireAudioSource.get(),
            fireSounds[static_cast<std::size_t>(kit::randomIndex(0, static_cast<int>(fireSounds.size())))],
            0.98f);
    if (!fireAnims.empty()) {
        myanimation.setDefaultClip(
            fireAnims[static_cast<std::size_t>(kit::randomIndex(0, static_cast<int>(fireAnims.size())))]);
        myanimation.playDefault();
    }
    // The blow lands after the swing has begun, so it hits what is in front at that later moment.
    startRoutine(firedelayed(0.3f));
}

engine::Routine Hatchet::firedelayed(float waitTime) {
    co_await engine::WaitForSeconds{waitTime};
    // Counted even when there is no weaponfirer to carry out the blow.
    ++strikes;
    if (weaponfirer) weaponfirer->fireMelee();
}
