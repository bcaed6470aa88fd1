#pragma once

#include "fpweapons/WeaponBase.h"

#include <vector>

// The hatchet: no ammunition, no aiming and no recoil. Each swing plays one of its swing clips and
// sounds at random and strikes 0.3 s after it starts; the next swing waits for the clip to end.
class Hatchet : public WeaponBase {
public:
    std::vector<audio::ClipPtr> fireSounds;
    std::vector<std::string> fireAnims;

    Hatchet() {
        speed = 2;
        range = 2;
    }

    void start() override;
    void update() override;
    void onstart() override;
    void doNormal() override;
    void fire();
    // Strikes made so far.
    int strikes = 0;

    static void describe(engine::TypeBuilder<Hatchet>& t);

protected:
    bool routinesTouchOnlyRetract() const override { return true; }

private:
    engine::Routine firedelayed(float waitTime);
};
