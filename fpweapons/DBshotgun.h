#pragma once

#include "fpweapons/Firearm.h"

// The double-barrel shotgun: right barrel first, then left; broken open, both cases dropped, and
// loaded a barrel at a time.
class DBshotgun : public Firearm {
public:
    engine::Ref<engine::GameObject> muzzleRight;
    engine::Ref<engine::GameObject> muzzlesmokeright;
    engine::Ref<engine::GameObject> muzzleLeft;
    engine::Ref<engine::GameObject> muzzlesmokeleft;
    audio::ClipPtr reloadSound;
    audio::ClipPtr reload2Sound;
    std::string reloadAnim;
    std::string reload2Anim;

    DBshotgun() { currentammo = clipSize = 2; }

    static void describe(engine::TypeBuilder<DBshotgun>& t);

protected:
    void startReload() override;
    Muzzle chooseMuzzle() override;
    bool ejectsChambers() const override { return true; }

private:
    // clipSize / 2 cartridges, or what the reserve has left.
    void load();
    engine::Routine setreload(float waitTime);
    engine::Routine setreload2(float waitTime);
};
