/*
 * Fires and reloads a rifle cartridge by cartridge, in routines that wait out each clip before the
 * next step. A shot starts only when no animation is playing, so the clips set the pace. The last
 * cartridge gets no pump cycle, so its shell is thrown out at the end of a reload from empty,
 * while a reload from a partly full magazine ends with a plain closing clip. Both reloads run
 * between lockReload and unlockReload.
 */
#include "fpweapons/longRifle.h"

#include "platform/engine/Transform.h"

void longRifle::describe(engine::TypeBuilder<longRifle>& t) {
    t.base<Firearm>()
        .field("pumpSound", &longRifle::pumpSound)
        .field("pumpAnim", &longRifle::pumpAnim)
        .field("toreloadAnim", &longRifle::toreloadAnim)
        .field("reloadonceAnim", &longRifle::reloadonceAnim)
        .field("reloadonceSound", &longRifle::reloadonceSound)
        .field("reloadlastAnim", &longRifle::reloadlastAnim)
        .field("reloadlastSound", &longRifle::reloadlastSound)
        .field("reloadlast2Anim", &longRifle::reloadlast2Anim)
        .field("reloadlast2Sound", &longRifle::reloadlast2Sound);
}

void longRifle::fire() {
    if (myanimation.isPlaying()) return;
    kick();
    addRecoil();
    startRoutine(setfire());
}

engine::Routine longRifle::setfire() {
    if (currentammo <= 1) {
        // The last cartridge: no lever cycle after it.
        if (currentammo <= 0) {
            reload();
            co_return; // nothing in the chamber to fire
        }
        shot(false);
        currentammo -= 1;
        co_await engine::WaitForSeconds{myanimation.length(fireAnim)};
        co_return;
    }
    shot(false);
    currentammo -= 1;
    co_await engine::WaitForSeconds{myanimation.length(fireAnim)};
    playOnce(myAudioSource, pumpSound, 1);
    myanimation.play(pumpAnim);
    startRoutine(ejectshell(shellejectdelay));
    co_await engine::WaitForSeconds{myanimation.length(pumpAnim)};
}

void longRifle::startReload() {
    // The choice is made once, before any cartridge goes in, since currentammo changes during the
    // reload.
    startRoutine(currentammo <= 0 ? setreload2() : setreload());
}

engine::Routine longRifle::setreload() {
    lockReload();
    myanimation.play(toreloadAnim);
    co_await engine::WaitForSeconds{myanimation.length(toreloadAnim)};
    while (true) {
        // Tested before each cartridge, so a full magazine or an empty reserve goes straight to
        // the closing clip.
        if (currentammo >= clipSize || ammo <= 0) {
            playReloadSound(reloadlastSound);
            myanimation.play(reloadlastAnim);
            co_await engine::WaitForSeconds{myanimation.length(reloadlastAnim)};
            break;
        }
        const float once = myanimation.length(reloadonceAnim);
        playReloadSound(reloadonceSound);
        myanimation.play(reloadonceAnim);
        // The cartridge counts 40 percent into the clip: with a clip of 1 second, loadOne runs at
        // 0.4 and the next round starts at 1.0.
        co_await engine::WaitForSeconds{0.4f * once};
        loadOne();
        co_await engine::WaitForSeconds{0.6f * once};
    }
    unlockReload();
}

engine::Routine longRifle::setreload2() {
    lockReload();
    myanimation.play(toreloadAnim);
    co_await engine::WaitForSeconds{myanimation.length(toreloadAnim)};
    while (true) {
        // Stops one cartridge earlier than setreload, because the closing clip loads one itself.
        // With a clipSize of 5, the loop ends at 4.
        if (currentammo + 1 >= clipSize || ammo <= 0) {
            // The last cartridge goes in and the lever closes, throwing out the spent shell.
            const float last = myanimation.length(reloadlast2Anim);
            playReloadSound(reloadlast2Sound);
            myanimation.crossFade(reloadlast2Anim);
            startRoutine(ejectshell(shellejectdelay + 0.85f));
            co_await engine::WaitForSeconds{0.4f * last};
            // The loop also ends when the reserve runs out, and then the closing clip plays
            // without loading.
            if (ammo > 0) loadOne();
            co_await engine::WaitForSeconds{0.6f * last};
            break;
        }
        const float once = myanimation.length(reloadonceAnim);
        playReloadSound(reloadonceSound);
        myanimation.play(reloadonceAnim);
        co_await engine::WaitForSeconds{0.4f * once};
        loadOne();
        co_await engine::WaitForSeconds{0.6f * once};
    }
    unlockReload();
}
