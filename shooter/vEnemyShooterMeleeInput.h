#pragma once

#include "platform/packages/character/ShooterAnimation.h"
#include "shooter/vEnemyMeleeCombatInput.h"

namespace character {
class HeadTrack;
class ShooterManager;
} // namespace character

// The enemy copy of the shooter input: on every physics step the shooter (or melee, or neutral)
// animator parameters, and after the head tracker has finished, the left hand's grip on the
// firearm. No aim, shot, reload, camera-side or scope input is read; `isAiming` stays as another
// component sets it.
class vEnemyShooterMeleeInput : public vEnemyMeleeCombatInput {
public:
    std::string aimInput = "Aim";
    std::string shotInput = "Fire1";
    std::string reloadInput = "Reload";
    engine::Ref<character::ShooterManager> shooterManager;
    engine::Ref<character::HeadTrack> headTrack;
    bool isAiming = false;
    bool aimConditions = false;
    engine::Ref<engine::Transform> leftHand;
    engine::Ref<engine::Transform> rightHand;
    engine::Ref<engine::Transform> rightUpperArm;
    float headtrackSmooth = 0;

    // The controller's animator parameters.
    character::AnimatorParameters* animator();
    float lIKWeight() const { return animation_.lIKWeight; }
    float onlyArmsLayerWeight() const { return animation_.onlyArmsLayerWeight; }

    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<vEnemyShooterMeleeInput>& t);

protected:
    void UpdateMeleeAnimations();
    void UpdateAimBehaviour();

    character::ShooterAnimation animation_;
    bool updateIK_ = false;
    int headTrackListener_ = 0;
};
