#pragma once

#include "fpweapons/Firearm.h"

// The single-shot rifle: one cartridge, visible in the breech, swapped after every shot; it kicks
// less when aimed.
class sharpsShooter : public Firearm {
public:
    engine::Ref<engine::GameObject> bullet;
    std::string reloadAnim;
    audio::ClipPtr reloadSound;

    static void describe(engine::TypeBuilder<sharpsShooter>& t);

protected:
    void startReload() override;
    void afterShot() override;
    void freePose(bool aiming) override { recoil = aiming ? 1.0f : 5.0f; }
    void onstartEnd() override;

private:
    engine::Routine deactivatebullet();
};
