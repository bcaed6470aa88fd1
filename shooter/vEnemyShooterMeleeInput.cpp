/*
 * Drives an enemy's shooter animation in two stages. Each physics step copies this component's
 * state into animation_ and updates the animator; the head tracker's finish callback then adjusts
 * the left hand. updateIK_ links the two, so the hand is adjusted only when a physics step has run
 * since the last time.
 */
#include "shooter/vEnemyShooterMeleeInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/HeadTrack.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterMeleeInput.h"

character::AnimatorParameters* vEnemyShooterMeleeInput::animator() {
    // Looked up on demand, so the animator can be asked for even before start() has found the
    // controller.
    if (!cc) cc = gameObject().getComponent<vThirdPersonEnemyHorseController>();
    return cc ? &cc->animator() : nullptr;
}

void vEnemyShooterMeleeInput::start() {
    if (!shooterManager) shooterManager = gameObject().getComponent<character::ShooterManager>();
    vEnemyMeleeCombatInput::start();
    leftHand = character::findBone(transform(), "LeftHand");
    rightHand = character::findBone(transform(), "RightHand");
    rightUpperArm = character::findBone(transform(), "RightUpperArm");
    if (!headTrack) headTrack = gameObject().getComponent<character::HeadTrack>();
    if (headTrack) {
        // The callback captures this object, so its id is kept for onDestroy() to remove it;
        // otherwise the tracker could call into a destroyed component. An id of 0 stands for no
        // callback.
        headTrackListener_ = headTrack->addFinishListener([this] { UpdateAimBehaviour(); });
        headtrackSmooth = headTrack->smooth;
    }
}

void vEnemyShooterMeleeInput::onDestroy() {
    if (headTrack && headTrackListener_) headTrack->removeFinishListener(headTrackListener_);
}

void vEnemyShooterMeleeInput::fixedUpdate() {
    UpdateMeleeAnimations();
    updateIK_ = true;
}

void vEnemyShooterMeleeInput::UpdateMeleeAnimations() {
    character::AnimatorParameters* parameters = animator();
    if (!parameters) return;
    // The state is copied afresh each time, so a change another component makes to isAiming shows
    // in the animator at the next physics step.
    animation_.shooter = shooterManager.get();
    animation_.melee = meleeManager.get();
    animation_.isAiming = isAiming;
    animation_.isAttacking = isAttacking;
    animation_.isBlocking = isBlocking;
    animation_.aimConditions = aimConditions;
    animation_.updateMeleeAnimations(*parameters, transform(), engine::time().fixedDeltaTime());
}

void vEnemyShooterMeleeInput::UpdateAimBehaviour() {
    if (!updateIK_ || !cc) return;
    // Cleared before the update: two physics steps in one frame still give one hand adjustment,
    // and a frame without any gives none.
    updateIK_ = false;
    animation_.updateLeftIK(cc->animator(), *cc, leftHand.get(), engine::time().timeScale(),
                            engine::time().deltaTime());
}

void vEnemyShooterMeleeInput::describe(engine::TypeBuilder<vEnemyShooterMeleeInput>& t) {
    t.base<vEnemyMeleeCombatInput>()
        .field("aimInput", &vEnemyShooterMeleeInput::aimInput)
        .field("shotInput", &vEnemyShooterMeleeInput::shotInput)
        .field("reloadInput", &vEnemyShooterMeleeInput::reloadInput)
        .field("shooterManager", &vEnemyShooterMeleeInput::shooterManager)
        .field("headTrack", &vEnemyShooterMeleeInput::headTrack)
        .field("isAiming", &vEnemyShooterMeleeInput::isAiming);
}
