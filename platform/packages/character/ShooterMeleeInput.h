#pragma once

#include "platform/engine/Math.h"
#include "platform/packages/character/MeleeCombatInput.h"
#include "platform/packages/character/ShooterAnimation.h"

#include <functional>

namespace character {

class HeadTrack;
class LockOn;
class ShooterManager;

// The player input with the firearm. Holding the aim button (or the shooter manager's always-aiming
// flag) aims: the camera goes to "Aiming" on foot (the rider's shooter link picks "AimRight" or
// "AimLeft" on horseback), the character strafes facing the view, and the lock-on takes the
// nearest target in front (and keeps looking while it has none); letting go ends the lock unless
// always aiming. The shot button (or `Shoot()`, for the on-screen button) fires toward the aim
// point: the locked target's chest, else what the centre of the view looks at. The reload button
// reloads. On every physics step the shooter animator parameters are brought up to date; after the
// head tracker has posed the head, the right arm points the gun at the aim point and the left hand
// grips it.
class ShooterMeleeInput : public MeleeCombatInput {
public:
    std::string aimInput = "Aim";
    std::string shotInput = "Fire1";
    std::string reloadInput = "Reload";
    std::string lockOnInput = "T";
    engine::Ref<ShooterManager> shooterManager;
    engine::Ref<HeadTrack> headTrack;
    engine::Ref<LockOn> lockOn;
    // Height above a locked target's placement that shots aim at.
    float targetAimHeight = 1.2f;
    bool isAiming = false;

    // Fires at the aim point (the on-screen shoot button); reloads an empty gun instead.
    void Shoot();
    engine::Vector3 aimPoint() const;
    // While set (on horseback), shots go through this instead of straight to the shooter manager.
    std::function<void()> riderAttack;
    ShooterAnimation& shooterAnimation() { return animation_; }

    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<ShooterMeleeInput>& t);

protected:
    void InputHandle() override;
    void UpdateCameraStates() override;
    void UpdateAimBehaviour();

    ShooterAnimation animation_;
    engine::Ref<engine::Transform> leftHand_;
    engine::Ref<engine::Transform> rightUpperArm_;
    bool updateIK_ = false;
    int headTrackListener_ = 0;
};

// The first object named `name` under `root` (depth first), or null.
engine::Transform* findBone(engine::Transform& root, std::string_view name);

} // namespace character
