/*
 * Pairs a muzzle object with its smoke object for each of four barrels and lets currentammo choose
 * the pair, so no separate barrel counter is kept.
 */
#include "fpweapons/Sawnoffs.h"

void Sawnoffs::describe(engine::TypeBuilder<Sawnoffs>& t) {
    t.base<PairedFirearm>()
        .field("muzzleRight1", &Sawnoffs::muzzleRight1)
        .field("muzzlesmokeright1", &Sawnoffs::muzzlesmokeright1)
        .field("muzzleLeft1", &Sawnoffs::muzzleLeft1)
        .field("muzzlesmokeleft1", &Sawnoffs::muzzlesmokeleft1)
        .field("muzzleRight2", &Sawnoffs::muzzleRight2)
        .field("muzzlesmokeright2", &Sawnoffs::muzzlesmokeright2)
        .field("muzzleLeft2", &Sawnoffs::muzzleLeft2)
        .field("muzzlesmokeleft2", &Sawnoffs::muzzlesmokeleft2);
}

Muzzle Sawnoffs::chooseMuzzle() {
    switch (currentammo) {
    case 4:
        return {muzzleRight1.get(), muzzlesmokeright1.get()};
    case 3:
        return {muzzleLeft1.get(), muzzlesmokeleft1.get()};
    case 2:
        return {muzzleRight2.get(), muzzlesmokeright2.get()};
    // The count 1 lands here, and so does any value outside 1 to 4.
    default:
        return {muzzleLeft2.get(), muzzlesmokeleft2.get()};
    }
}
