/*
 * Drives a rider's weapon action and aim through whichever animator parameters are in use. Once
 * per frame lateUpdate asks the virtual aimTarget for a target, mirrors its presence into
 * "IsAiming", and then overrides the bone rotations. EnemyRiderCombat changes only where the
 * target and the hit point come from, so the posing code is shared by both kinds of rider.
 */
#include "platform/packages/horse/RiderCombat.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ShooterMeleeInput.h"
#include "platform/packages/character/ThirdPersonAnimator.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/horse/Gun.h"

namespace horse {

// Prefers the character's own animator parameters; own_, bound in awake, serves an object without
// a ThirdPersonAnimator.
character::AnimatorParameters& RiderCombat::animator() {
    if (auto* animated = gameObject().getComponent<character::ThirdPersonAnimator>())
        return animated->animator();
    return own_;
}

void RiderCombat::awake() {
    own_.bind(gameObject());
    if (!upperBody) upperBody = character::findBone(transform(), "UpperBody");
    if (!gunArm) gunArm = character::findBone(transform(), "RightUpperArm");
}

void RiderCombat::SetWeaponAction(int action) {
    weaponAction_ = action;
    animator().setInteger("WeaponAction", action);
    if (action == fireProjectile) animator().setTrigger("Shoot");
}

engine::Transform* RiderCombat::aimTarget() const {
    auto camera = character::ThirdPersonCamera::instance();
    return camera ? camera->lockTarget.get() : nullptr;
}

// Falls back in order: the input's aim point, the locked target's chest height, then a point 30
// units straight ahead, so there is always a result.
engine::Vector3 RiderCombat::aimHitPoint() const {
    if (auto* input = gameObject().getComponent<character::ShooterMeleeInput>()) return input->aimPoint();
    if (engine::Transform* target = aimTarget())
        return target->position() + engine::Vector3(0, targetAimHeight, 0);
    return transform().position() + transform().forward() * 30.0f;
}

void RiderCombat::lateUpdate() {
    // Death reads as having no target, so the next pass clears "IsAiming" once and leaves the
    // bones to the animation.
    engine::Transform* target = isDead ? nullptr : aimTarget();
    const bool aiming = target != nullptr;
    if (aiming != aiming_) {
        aiming_ = aiming;
        animator().setBool("IsAiming", aiming);
    }
    if (!aiming) return;
    const engine::Vector3 chest = target->position() + engine::Vector3(0, targetAimHeight, 0);
    if (upperBody) {
        engine::Vector3 to = chest - upperBody->position();
        // Dropping the height keeps the torso upright. A target straight above then leaves almost
        // no direction, which the length test skips.
        to.y = 0;
        if (glm::length(to) > 0.1f) upperBody->setRotation(engine::math::lookRotation(to));
    }
    if (gunArm) {
        // Read after the torso has turned, so an arm parented under it aims from its new position.
        const engine::Vector3 to = chest - gunArm->position();
        if (glm::length(to) > 0.1f) gunArm->setRotation(engine::math::lookRotation(to));
    }
}

void RiderCombat::describe(engine::TypeBuilder<RiderCombat>& t) {
    t.field("isDead", &RiderCombat::isDead)
        .field("activeWeapon", &RiderCombat::activeWeapon)
        .field("upperBody", &RiderCombat::upperBody)
        .field("gunArm", &RiderCombat::gunArm)
        .field("targetAimHeight", &RiderCombat::targetAimHeight)
        .method("SetWeaponAction", &RiderCombat::SetWeaponAction)
        .method("SetDead", &RiderCombat::SetDead);
}

engine::Transform* EnemyRiderCombat::aimTarget() const {
    // Calling an empty std::function throws, so an unset source counts as no target.
    return aimTargetSource ? aimTargetSource() : nullptr;
}

engine::Vector3 EnemyRiderCombat::aimHitPoint() const {
    if (engine::Transform* target = aimTarget())
        return target->position() + engine::Vector3(0, targetAimHeight, 0);
    return transform().position() + transform().forward() * 30.0f;
}

void EnemyRiderCombat::describe(engine::TypeBuilder<EnemyRiderCombat>& t) {
    t.base<RiderCombat>();
}

} // namespace horse
