#pragma once

#include "fpweapons/Firearm.h"

// A magazine firearm: the magazine drops out at a reload and a full one goes in; it kicks less when
// aimed.
class genericShooter : public Firearm {
public:
    engine::Ref<engine::GameObject> clipShell;
    std::string reloadAnim;
    audio::ClipPtr reloadSound;

    static void describe(engine::TypeBuilder<genericShooter>& t);

protected:
    void startReload() override;
    void addRecoil() override { addRecoilDirectly(); }
    void afterShot() override { startRoutine(ejectshell(shellejectdelay)); }
    void freePose(bool aiming) override { recoil = aiming ? 1.0f : 5.0f; }
    void onstartEnd() override;

private:
    engine::Routine deactivateShell(float waitTime);
};
