#pragma once

#include "fpweapons/PairedFirearm.h"

// A revolver in each hand, fired left, right, left…; putting them away also widens the view back.
class DualRevolvers : public PairedFirearm {
public:
    engine::Ref<engine::GameObject> muzzleLeft;
    engine::Ref<engine::GameObject> muzzlesmokeleft;
    engine::Ref<engine::GameObject> muzzleRight;
    engine::Ref<engine::GameObject> muzzlesmokeright;

    void doRetract() override;

    static void describe(engine::TypeBuilder<DualRevolvers>& t);

protected:
    Muzzle chooseMuzzle() override;
};
