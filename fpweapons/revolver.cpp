/*
 * Runs the revolver's reload as one routine that opens the gun, adds cartridges one at a time and
 * closes it. The waits are fractions of the current clip's length that add up to the whole clip,
 * so cartridge models and ammunition change in step with the hand. lockReload and unlockReload
 * bracket the full sequence.
 */
#include "fpweapons/revolver.h"

void revolver::describe(engine::TypeBuilder<revolver>& t) {
    t.base<Firearm>()
        .field("reloadbullet1", &revolver::reloadbullet1)
        .field("reloadbullet2", &revolver::reloadbullet2)
        .field("toreloadSound", &revolver::toreloadSound)
        .field("toreloadAnim", &revolver::toreloadAnim)
        .field("reloadonceAnim", &revolver::reloadonceAnim)
        .field("reloadonceSound", &revolver::reloadonceSound)
        .field("reloadlastAnim", &revolver::reloadlastAnim)
        .field("reloadlastSound", &revolver::reloadlastSound);
}

void revolver::show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->setActive(shown);
}

engine::Routine revolver::setreload() {
    show(reloadbullet1, true);
    lockReload();
    const float open = myanimation.length(toreloadAnim);
    myanimation.play(toreloadAnim);
    playReloadSound(toreloadSound);
    startRoutine(ejectshell(shellejectdelay));
    co_await engine::WaitForSeconds{0.5f * open};
    show(reloadbullet1, false);
    show(reloadbullet2, false);
    co_await engine::WaitForSeconds{0.5f * open};
    while (true) {
        // The final cartridge has its own clip, so the loop stops one short of full. With clipSize
        // 6, currentammo 3 and enough reserve, two passes reach 5 and this branch loads the sixth.
        // It is also the loop's only exit.
        if (currentammo >= clipSize - 1 || ammo < 1) {
            const float last = myanimation.length(reloadlastAnim);
            show(reloadbullet2, true);
            playReloadSound(reloadlastSound);
            myanimation.crossFade(reloadlastAnim);
            co_await engine::WaitForSeconds{0.4f * last};
            // The reserve may have run out in the loop; the closing clip still plays, but no
            // cartridge is added.
            if (ammo > 0) {
                loadOne();
                show(reloadbullet1, true);
            }
            co_await engine::WaitForSeconds{0.6f * last};
            break;
        }
        const float once = myanimation.length(reloadonceAnim);
        playReloadSound(reloadonceSound);
        myanimation.play(reloadonceAnim);
        co_await engine::WaitForSeconds{0.5f * once};
        loadOne();
        show(reloadbullet1, true);
        co_await engine::WaitForSeconds{0.35f * once};
        show(reloadbullet1, false);
        co_await engine::WaitForSeconds{0.15f * once};
    }
    unlockReload();
}
