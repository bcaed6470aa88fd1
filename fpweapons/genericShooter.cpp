/*
 * Runs the reload of a firearm with a separate magazine object as two routines timed from one clip
 * length: clipSwap, and one that hides the magazine for half of that time.
 */
#include "fpweapons/genericShooter.h"

void genericShooter::describe(engine::TypeBuilder<genericShooter>& t) {
    t.base<Firearm>()
        .field("clipShell", &genericShooter::clipShell)
        .field("reloadAnim", &genericShooter::reloadAnim)
        .field("reloadSound", &genericShooter::reloadSound);
}

void genericShooter::startReload() {
    const float w = myanimation.length(reloadAnim);
    playReloadSound(reloadSound);
    myanimation.play(reloadAnim);
    startRoutine(clipSwap(w, 0.5f, 0.5f, false));
    startRoutine(deactivateShell(0.5f * w));
}

engine::Routine genericShooter::deactivateShell(float waitTime) {
    engine::Ref<engine::GameObject> magazine = clipShell;
    if (!magazine) co_return;
    magazine->setActive(false);
    co_await engine::WaitForSeconds{waitTime};
    // Tested again because the object may have gone during the wait.
    if (magazine) magazine->setActive(true);
}

void genericShooter::onstartEnd() {
    if (clipShell) clipShell->setActive(true);
}
