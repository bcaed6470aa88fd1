/*
 * Feeds the animator from the motor's state. Each update moves first and copies the state
 * afterwards, so the parameters describe the step just taken, while the jump, roll, hit and death
 * hooks fire their triggers at the moment they are called. The routine started in awake sets
 * crouch and wall flags at the end of the frame, for the next motor step to read.
 */
#include "platform/packages/character/ThirdPersonAnimator.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace character {

void ThirdPersonAnimator::awake() {
    // The motor's awake records the standing capsule size that crouching relies on, so this
    // override has to call it.
    ThirdPersonMotor::awake();
    animator_.bind(gameObject());
    startRoutine(UpdateRaycast());
}

engine::Routine ThirdPersonAnimator::UpdateRaycast() {
    while (true) {
        co_await engine::WaitForEndOfFrame{};
        AutoCrouch();
        StopMoveCheck();
    }
}

void ThirdPersonAnimator::update() {
    UpdateMotor();
    UpdateAnimator();
}

void ThirdPersonAnimator::UpdateAnimator() {
    const float dt = engine::time().deltaTime();
    // Sprinting wins over the walk test. Full input gives 1.5 sprinting and 1.0 running; an input
    // of 0.4, under the default threshold, gives 0.2.
    const float speedScale = isSprinting ? 1.5f : (inputMagnitude <= walkThreshold ? 0.5f : 1.0f);
    animator_.setFloat("InputHorizontal", isStrafing ? input.x : 0.0f, 0.2f, dt);
    animator_.setFloat("InputVertical", isStrafing ? input.y : inputMagnitude * speedScale, 0.2f, dt);
    animator_.setFloat("InputMagnitude", inputMagnitude * speedScale, 0.2f, dt);
    animator_.setBool("IsGrounded", isGrounded);
    animator_.setBool("IsStrafing", isStrafing);
    animator_.setBool("IsCrouching", isCrouching);
    animator_.setBool("IsSprinting", isSprinting);
    animator_.setBool("IsRiding", isRiding);
    animator_.setFloat("GroundDistance", groundDistance);
    animator_.setFloat("VerticalVelocity", verticalVelocity);
    // Compares with the previous frame, so the trigger fires once, on the first update after a
    // roll has ended.
    if (wasRolling_ && !isRolling) animator_.setTrigger("ResetState");
    wasRolling_ = isRolling;
}

void ThirdPersonAnimator::playHitReaction(const Damage&) {
    animator_.setTrigger("Damaged1");
}

void ThirdPersonAnimator::onDied() {
    animator_.setTrigger("Death");
    animator_.setBool("Death1", true);
    // The input component sends nothing more once the character is dead, so the last magnitude
    // would otherwise stay in the animator's parameters.
    inputMagnitude = 0;
}

void ThirdPersonAnimator::onJumpStarted(bool moving) {
    animator_.setTrigger(moving ? "JumpMove" : "Jump");
}

void ThirdPersonAnimator::onRollStarted() {
    animator_.setTrigger("Roll");
}

void ThirdPersonAnimator::describe(engine::TypeBuilder<ThirdPersonAnimator>& t) {
    t.base<ThirdPersonMotor>();
}

} // namespace character
