#pragma once

#include "fpweapons/PairedFirearm.h"

// A sawn-off double-barrel in each hand: four barrels, fired right 1, left 1, right 2, left 2.
class Sawnoffs : public PairedFirearm {
public:
    engine::Ref<engine::GameObject> muzzleRight1;
    engine::Ref<engine::GameObject> muzzlesmokeright1;
    engine::Ref<engine::GameObject> muzzleLeft1;
    engine::Ref<engine::GameObject> muzzlesmokeleft1;
    engine::Ref<engine::GameObject> muzzleRight2;
    engine::Ref<engine::GameObject> muzzlesmokeright2;
    engine::Ref<engine::GameObject> muzzleLeft2;
    engine::Ref<engine::GameObject> muzzlesmokeleft2;

    static void describe(engine::TypeBuilder<Sawnoffs>& t);

protected:
    Muzzle chooseMuzzle() override;
};
