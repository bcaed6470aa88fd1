#pragma once

#include "platform/engine/Math.h"
#include "platform/packages/horse/RiderLink.h"

namespace character {
class ShooterWeapon;
class ShooterManager;
class ShooterMeleeInput;
} // namespace character

namespace horse {

class RiderCombat;

// The rider link of a shooter character. On horseback it takes over the character's shots: the
// attack callback casts a ray along the firearm's muzzle (`aimRayLength`, against its hit layers)
// and aims at what it meets; with nothing met, or a firearm that asks for the rider's own aim, the
// player aims at the hit point of the rider combat's aim ray. The firearm then fires there. While
// the player aims from the saddle the camera takes `aimRightState` or `aimLeftState` by the side
// the aim point lies on, and `mountCameraState` again when the aim ends.
class RiderShooterLink : public RiderLink {
public:
    std::string aimRightState = "AimRight";
    std::string aimLeftState = "AimLeft";
    engine::Ref<character::ShooterManager> shooterManager;
    engine::Ref<RiderCombat> riderCombat;

    // The attack callback: one shot of the held firearm from the saddle.
    void OnAttack();
    engine::Vector3 lastAimPoint() const { return lastAimPoint_; }

    void lateUpdate() override;

    static void describe(engine::TypeBuilder<RiderShooterLink>& t);

protected:
    void findReferences() override;
    void onMoment(Rider::Moment moment) override;
    virtual float aimRayLength() const { return 100.0f; }
    // The aim point when the muzzle ray met nothing (zero) or the firearm asks for the rider's aim.
    virtual engine::Vector3 riderAim(const engine::Vector3& aimPoint) const;

    engine::Vector3 lastAimPoint_{0, 0, 0};
    std::string requested_;
};

} // namespace horse
