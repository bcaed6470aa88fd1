/*
 * Drives the rifle's visible cartridge and its reload. A shot starts two routines side by side,
 * one for the spent case and one that hides the cartridge for half the reload clip, while
 * startReload leaves the ammunition change to clipSwap.
 */
#include "fpweapons/sharpsShooter.h"

#include "fpweapons/weaponselector.h"

void sharpsShooter::describe(engine::TypeBuilder<sharpsShooter>& t) {
    t.base<Firearm>()
        .field("bullet", &sharpsShooter::bullet)
        .field("reloadAnim", &sharpsShooter::reloadAnim)
        .field("reloadSound", &sharpsShooter::reloadSound);
}

void sharpsShooter::afterShot() {
    startRoutine(ejectshell(shellejectdelay));
    startRoutine(deactivatebullet());
}

engine::Routine sharpsShooter::deactivatebullet() {
    // A local reference follows this cartridge across the wait, so it is shown again only if it
    // still exists.
    engine::Ref<engine::GameObject> cartridge = bullet;
    if (!cartridge) co_return;
    cartridge->setActive(false);
    co_await engine::WaitForSeconds{0.5f * myanimation.length(reloadAnim)};
    if (cartridge) cartridge->setActive(true);
}

void sharpsShooter::startReload() {
    const float w = myanimation.length(reloadAnim);
    playReloadSound(reloadSound);
    myanimation.play(reloadAnim);
    startRoutine(clipSwap(w, 0.5f, 0.5f, false));
}

void sharpsShooter::onstartEnd() {
    if (inventory) inventory->showAIM(true);
}
