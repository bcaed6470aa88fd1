/*
 * Turns the aim, fire, reload and lock-on buttons into shots, strafing, camera requests and a pose
 * that points the gun. InputHandle settles isAiming first, and the lock-on, camera state, animator
 * parameters and arm pose all follow from it. fixedUpdate copies the state into animation_ and
 * raises updateIK_; the head tracker's finish callback then runs UpdateAimBehaviour, which lowers
 * the flag and poses the arms.
 */
#include "platform/packages/character/ShooterMeleeInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/LockOn.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/packages/character/ThirdPersonAnimator.h"
#include "platform/packages/character/ThirdPersonCamera.h"

namespace character {

engine::Transform* findBone(engine::Transform& root, std::string_view name) {
    // The starting object itself can match. If several share the name, the first in child order
    // wins.
    if (root.gameObject().name() == name) return &root;
    for (engine::Transform* child : root.children())
        if (engine::Transform* found = findBone(*child, name)) return found;
    return nullptr;
}

void ShooterMeleeInput::start() {
    if (!shooterManager) shooterManager = gameObject().getComponent<ShooterManager>();
    if (!lockOn) lockOn = gameObject().getComponent<LockOn>();
    MeleeCombatInput::start();
    leftHand_ = findBone(transform(), "LeftHand");
    rightUpperArm_ = findBone(transform(), "RightUpperArm");
    if (!headTrack) headTrack = gameObject().getComponent<HeadTrack>();
    // The callback holds a bare this, so the id is kept for onDestroy to remove it. Running at the
    // tracker's finish puts the arm pose after the head pose.
    if (headTrack) headTrackListener_ = headTrack->addFinishListener([this] { UpdateAimBehaviour(); });
}

void ShooterMeleeInput::onDestroy() {
    if (headTrack && headTrackListener_) headTrack->removeFinishListener(headTrackListener_);
}

engine::Vector3 ShooterMeleeInput::aimPoint() const {
    auto camera = ThirdPersonCamera::instance();
    // A locked target overrides the view. With the default height, a target standing at y 0 is
    // aimed at y 1.2.
    if (camera && camera->lockTarget)
        return camera->lockTarget->position() + engine::Vector3(0, targetAimHeight, 0);
    if (camera) {
        const engine::Transform& view = camera->transform();
        physics::RaycastHit hit;
        // The camera may look through the character's back, so the ray has to pass over the
        // shooter's own body.
        if (raycastIgnoringOwner(view.position(), view.forward(), 200.0f,
                                 physics::LayerMask::defaultRaycastLayers, transform(), hit))
            return hit.point;
        // With nothing in view, a far point keeps the shot from the muzzle close to parallel with
        // the line of sight.
        return view.position() + view.forward() * 200.0f;
    }
    // Without a camera, aim straight ahead of the character at the same height.
    return transform().position() + transform().forward() * 50.0f + engine::Vector3(0, targetAimHeight, 0);
}

void ShooterMeleeInput::Shoot() {
    if (!shooterManager || !shooterManager->hasFirearm() || (cc && cc->isDead)) return;
    ShooterWeapon& gun = *shooterManager->currentWeapon();
    // With no reserve left Reload refuses, and the press does nothing.
    if (gun.ammo <= 0) {
        shooterManager->Reload();
        return;
    }
    // The hook replaces the whole shot, the "Shoot" trigger included, so a rider's attack has to
    // set its own animation.
    if (riderAttack) {
        riderAttack();
    } else if (shooterManager->Shoot(aimPoint())) {
        // Reached only when a shot left: a press during the rate delay or a reload plays no
        // animation.
        if (auto* animated = dynamic_cast<ThirdPersonAnimator*>(cc.get()))
            animated->animator().setTrigger("Shoot");
    }
}

void ShooterMeleeInput::InputHandle() {
    const bool wasAiming = isAiming;
    const bool armed = shooterManager && shooterManager->hasFirearm();
    isAiming = armed && !cc->isDead && (held(aimInput) || shooterManager->alwaysAiming);
    // Strafing is forced on every pass while aiming on foot but cleared only on the pass where
    // aiming ends, so strafing switched on elsewhere survives while not aiming.
    if (isAiming && !cc->isRiding)
        cc->isStrafing = true;
    else if (wasAiming && !isAiming)
        cc->isStrafing = false;
    MeleeCombatInput::InputHandle();
    if (!armed) return;
    // Aiming without a lock keeps looking for one, so that an outlaw riding into view is taken.
    auto camera = ThirdPersonCamera::instance();
    const bool unlocked = !camera || !camera->lockTarget;
    // The first aiming pass always looks for a target; later passes look again only while nothing
    // is locked. The lock-on button works without aiming.
    if ((isAiming && (!wasAiming || unlocked)) || pressed(lockOnInput))
        if (lockOn) lockOn->LockNearest();
    if (wasAiming && !isAiming && lockOn) lockOn->Unlock();
    if (pressed(shotInput)) Shoot();
    if (pressed(reloadInput)) shooterManager->Reload();
}

void ShooterMeleeInput::UpdateCameraStates() {
    auto camera = ThirdPersonCamera::instance();
    // When mounted, this component withdraws its request and makes no new one, leaving the camera
    // state to the rider's side.
    if (cc->isRiding) resetCameraRequest();
    if (!camera || lockCamera || cc->isRiding) return;
    if (isAiming)
        requestCameraState("Aiming");
    else
        MeleeCombatInput::UpdateCameraStates();
}

void ShooterMeleeInput::fixedUpdate() {
    auto* animated = dynamic_cast<ThirdPersonAnimator*>(cc.get());
    if (!animated) return;
    // The pointers are copied again on each step, so a manager that was swapped or cleared is
    // picked up.
    animation_.shooter = shooterManager.get();
    animation_.melee = meleeManager.get();
    animation_.isAiming = isAiming;
    animation_.isAttacking = isAttacking;
    animation_.isBlocking = isBlocking;
    animation_.aimConditions = isAiming;
    animation_.updateMeleeAnimations(animated->animator(), transform(), engine::time().fixedDeltaTime());
    updateIK_ = true;
}

void ShooterMeleeInput::UpdateAimBehaviour() {
    // Poses at most once per raise of the flag: two physics steps before one callback give one
    // pose, and a callback with no step since the last leaves the bones alone.
    if (!updateIK_) return;
    updateIK_ = false;
    if (!cc || !isAiming || !shooterManager || !shooterManager->hasFirearm()) {
        // Without this the head would keep following the last aim point after aiming ends.
        if (headTrack) headTrack->ClearLookAtPoint();
        return;
    }
    // Worked out once, so the head and the gun arm turn to the same spot.
    const engine::Vector3 target = aimPoint();
    if (headTrack) headTrack->SetLookAtPoint(target);
    // Point the gun arm at the aim point: the arm's forward runs along the arm.
    if (rightUpperArm_) {
        const engine::Vector3 to = target - rightUpperArm_->position();
        // A target almost at the shoulder gives no steady direction, so the arm keeps its animated
        // rotation.
        if (glm::length(to) > 0.1f) rightUpperArm_->setRotation(engine::math::lookRotation(to));
    }
    // The grip comes after the arm has turned, since that can move the gun and its hand target.
    if (auto* animated = dynamic_cast<ThirdPersonAnimator*>(cc.get()))
        animation_.updateLeftIK(animated->animator(), *cc, leftHand_.get(), engine::time().timeScale(),
                                engine::time().deltaTime());
}

void ShooterMeleeInput::describe(engine::TypeBuilder<ShooterMeleeInput>& t) {
    // riderAttack is not listed, so it has to be set from code.
    t.base<MeleeCombatInput>()
        .field("aimInput", &ShooterMeleeInput::aimInput)
        .field("shotInput", &ShooterMeleeInput::shotInput)
        .field("reloadInput", &ShooterMeleeInput::reloadInput)
        .field("lockOnInput", &ShooterMeleeInput::lockOnInput)
        .field("shooterManager", &ShooterMeleeInput::shooterManager)
        .field("headTrack", &ShooterMeleeInput::headTrack)
        .field("lockOn", &ShooterMeleeInput::lockOn)
        .field("targetAimHeight", &ShooterMeleeInput::targetAimHeight)
        .method("Shoot", &ShooterMeleeInput::Shoot);
}

} // namespace character
