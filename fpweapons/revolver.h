#pragma once

#include "fpweapons/Firearm.h"

// The single revolver: opened, its spent cases dropped, and loaded one cartridge at a time, with a
// cartridge model shown in the hand.
class revolver : public Firearm {
public:
    engine::Ref<engine::GameObject> reloadbullet1;
    engine::Ref<engine::GameObject> reloadbullet2;
    audio::ClipPtr toreloadSound;
    std::string toreloadAnim;
    std::string reloadonceAnim;
    audio::ClipPtr reloadonceSound;
    std::string reloadlastAnim;
    audio::ClipPtr reloadlastSound;

    revolver() { fireAnimSpeed = 1.0f; }

    static void describe(engine::TypeBuilder<revolver>& t);

protected:
    void startReload() override { startRoutine(setreload()); }
    bool ejectsChambers() const override { return true; }

private:
    engine::Routine setreload();
    void show(const engine::Ref<engine::GameObject>& part, bool shown);
};
