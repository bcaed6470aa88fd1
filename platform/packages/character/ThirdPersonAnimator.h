#pragma once

#include "platform/engine/Routine.h"
#include "platform/packages/character/AnimatorParameters.h"
#include "platform/packages/character/ThirdPersonMotor.h"

namespace character {

// The motor plus the animator parameters it keeps: every frame it moves (UpdateMotor) and then
// writes "InputHorizontal", "InputVertical", "InputMagnitude", "IsGrounded", "IsStrafing",
// "IsCrouching", "IsSprinting", "IsRiding", "GroundDistance" and "VerticalVelocity"; jumps set
// "Jump" (or "JumpMove" while moving), rolls "Roll" (and "ResetState" when they end), hits
// "Damaged1" and death "Death" with the bool "Death1". From its creation a routine runs at the end
// of every frame: AutoCrouch() and then the stop-move check.
class ThirdPersonAnimator : public ThirdPersonMotor {
public:
    AnimatorParameters& animator() { return animator_; }
    const AnimatorParameters& animator() const { return animator_; }

    void UpdateAnimator();
    engine::Routine UpdateRaycast();

    void awake() override;
    void update() override;

    static void describe(engine::TypeBuilder<ThirdPersonAnimator>& t);

protected:
    void playHitReaction(const Damage& damage) override;
    void onDied() override;
    void onJumpStarted(bool moving) override;
    void onRollStarted() override;

    AnimatorParameters animator_;
    bool wasRolling_ = false;
};

} // namespace character
