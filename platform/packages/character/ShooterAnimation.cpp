/*
 * Writes what a character holds and does into animator parameters, and blends the left hand onto
 * the gun's grip. The owner fills in the situation fields first, then calls updateMeleeAnimations,
 * which picks the melee, firearm or neutral parameters. updateLeftIK relies on the reloading and
 * equipping flags as the firearm path last left them. The layer and grip weights ease towards
 * their goals, so the struct has to live on between calls.
 */
#include "platform/packages/character/ShooterAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/AnimatorParameters.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/packages/character/ThirdPersonMotor.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace character {

namespace {
// Passed to setFloat with the step time, so float parameters glide to a new value while integers
// and bools switch at once.
constexpr float dampTime = 0.2f;
constexpr const char* onlyArms = "OnlyArms";
} // namespace

void ShooterAnimation::updateMeleeOnly(AnimatorParameters& animator, float dt) {
    if (!melee) return;
    animator.setInteger("AttackID", melee->attackID);
    animator.setInteger("DefenseID", melee->defenseID);
    animator.setBool("IsBlocking", isBlocking);
    animator.setFloat("MoveSet_ID", static_cast<float>(melee->moveSetID), dampTime, dt);
}

void ShooterAnimation::updateMeleeAnimations(AnimatorParameters& animator, const engine::Transform& character,
                                             float dt) {
    // A firearm takes precedence over the melee manager when the character has both.
    const bool armed = shooter && shooter->hasFirearm();
    if (!armed && melee) {
        updateMeleeOnly(animator, dt);
        animator.setFloat("UpperBody_ID", 0, dampTime, dt);
    } else if (armed) {
        updateShooterAnimations(animator, character, dt);
        // The firearm path sets the arms layer weight itself; falling through would fade it a
        // second time in the same step.
        return;
    } else {
        animator.setFloat("MoveSet_ID", 0, dampTime, dt);
        animator.setFloat("UpperBody_ID", 0, dampTime, dt);
        animator.setBool("CanAim", false);
        animator.setBool("IsAiming", false);
    }
    // Eases out instead of cutting: with a step of 0.02 the factor is 0.12, so a weight of 1 goes
    // to 0.88, then to about 0.77.
    onlyArmsLayerWeight = engine::math::lerp(onlyArmsLayerWeight, 0, 6 * dt);
    animator.setLayerWeight(onlyArms, onlyArmsLayerWeight);
}

void ShooterAnimation::updateShooterAnimations(AnimatorParameters& animator,
                                               const engine::Transform& character, float dt) {
    if (!shooter) return;
    const bool armed = shooter->hasFirearm();
    // The condition groups as (isAiming || !melee). A gun holder who is not aiming therefore keeps
    // the melee attack id, if there is a melee manager.
    animator.setInteger("AttackID", isAiming || !melee ? shooter->attackID() : melee->attackID);
    // The arms layer rises while the gun is held but not aimed, and gives way once aiming starts.
    onlyArmsLayerWeight = engine::math::lerp(onlyArmsLayerWeight, !isAiming && armed ? 1.0f : 0.0f, 6 * dt);
    animator.setLayerWeight(onlyArms, onlyArmsLayerWeight);
    if (armed)
        animator.setFloat("MoveSet_ID", isAiming ? static_cast<float>(shooter->moveSetID()) : 0.0f, dampTime,
                          dt);

    if (render::Camera* camera = render::Camera::main()) {
        float difference = camera->transform().eulerAngles().y - character.eulerAngles().y;
        // Wraps the yaw difference into -180 to 180. A camera at 2 and a character at 358 differ
        // by -356, which becomes 4 and counts as aligned.
        difference = std::remainder(difference, 360.0f);
        const bool aligned = std::fabs(difference) < 10;
        // Latches while aiming: once aligned, the flag stays true even if the view swings away,
        // and it clears when aiming stops.
        if (aligned || !isAiming) isAlignWithCamera = aligned && isAiming;
    }
    animator.setFloat("UpperBody_ID", static_cast<float>(shooter->upperBodyID()), dampTime, dt);
    animator.setBool("CanAim", aimConditions);
    animator.setBool("IsAiming", isAiming && !isAttacking);
    // Either the animation state or the gun's own timer counts, so the left hand stays off until
    // both are done.
    isReloading = animator.currentStateHasTag("Reload") ||
                  (shooter->currentWeapon() && shooter->currentWeapon()->isReloading());
    isEquipping = animator.currentStateHasTag("IsEquipping");
}

void ShooterAnimation::updateLeftIK(AnimatorParameters& animator, const ThirdPersonMotor& motor,
                                    engine::Transform* leftHand, float timeScale, float dt) {
    if (!shooter || !shooter->hasFirearm() || !shooter->currentWeapon()->useLeftHandIK) return;
    const ShooterWeapon& gun = *shooter->currentWeapon();
    const bool idle = motor.inputMagnitude < 0.1f;
    const engine::Vector2 strafeInput(animator.getFloat("InputHorizontal"),
                                      animator.getFloat("InputVertical"));
    const bool strafing = motor.isStrafing && glm::length(strafeInput) > 0.1f;
    const bool free = !motor.isStrafing && animator.getFloat("InputVertical") > 0.1f;
    // Each setting matters only in its own situation. With ikOnFree false, running forward without
    // strafing closes the gate, whatever the other settings say.
    const bool gates = (!idle || gun.ikOnIdle) && (!strafing || gun.ikOnStrafe) && (!free || gun.ikOnFree) &&
                       (!isAttacking || gun.ikWhileAttacking);
    // Built on first use and then kept, bound to the hand it was given.
    if (!leftIK && leftHand) leftIK = std::make_unique<LeftHandIK>(leftHand);
    bool active = gun.handIKTarget && timeScale > 0 && !isReloading && !isEquipping;
    // On the ground the grip needs unlocked movement; in the air it needs aiming as well.
    if (active) active = motor.isGrounded ? !motor.lockMovement : isAiming && !motor.lockMovement;
    // With the time scale at 0 nothing moves, the grip weight included.
    if (timeScale <= 0) return;
    // A closed gate still runs the easing, so the hand lets go gradually. With a step of 0.02 the
    // factor is 0.2: a rising weight goes 0, 0.2, 0.36.
    lIKWeight = engine::math::lerp(lIKWeight, gates && active ? 1.0f : 0.0f, 10 * dt);
    if (lIKWeight <= 0 || !leftIK || !gun.handIKTarget) return;
    const engine::Transform& target = *gun.handIKTarget;
    const engine::Vector3 offset = shooter->ikPositionOffset;
    const engine::Vector3 position =
        target.position() + target.forward() * offset.z + target.right() * offset.x + target.up() * offset.y;
    // Multiplying the offset on the right turns it about the target's own axes, as the position
    // offset is measured along them.
    leftIK->solve(lIKWeight, position, target.rotation() * engine::math::euler(shooter->ikRotationOffset));
}

} // namespace character
