/*
 * Picks the muzzle for the hand that fires and resets both fields of view on retracting.
 */
#include "fpweapons/DualRevolvers.h"

void DualRevolvers::describe(engine::TypeBuilder<DualRevolvers>& t) {
    t.base<PairedFirearm>()
        .field("muzzleLeft", &DualRevolvers::muzzleLeft)
        .field("muzzlesmokeleft", &DualRevolvers::muzzlesmokeleft)
        .field("muzzleRight", &DualRevolvers::muzzleRight)
        .field("muzzlesmokeright", &DualRevolvers::muzzlesmokeright)
        .method("doRetract", &DualRevolvers::doRetract);
}

// Read before afterShot() flips the flag: fireleft false gives the left muzzle with source 1 and
// clip 1, true the right with source 2 and clip 2.
Muzzle DualRevolvers::chooseMuzzle() {
    if (fireleft) return {muzzleRight.get(), muzzlesmokeright.get()};
    return {muzzleLeft.get(), muzzlesmokeleft.get()};
}

void DualRevolvers::doRetract() {
    myanimation.play(hideAnim);
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
}
