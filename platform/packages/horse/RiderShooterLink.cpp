/*
 * Routes a mounted character's attacks into firearm shots and picks the camera side while the
 * player aims. Mounting installs OnAttack as the input's rider attack and dismounting removes it.
 * Each shot takes its aim from the muzzle ray or from the rider's combat, while lateUpdate follows
 * the input's aiming flag separately.
 */
#include "platform/packages/horse/RiderShooterLink.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterMeleeInput.h"
#include "platform/packages/character/ShooterWeapon.h"
#include "platform/packages/character/ThirdPersonAnimator.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/horse/RiderCombat.h"

namespace horse {

void RiderShooterLink::findReferences() {
    RiderLink::findReferences();
    if (!shooterManager) shooterManager = gameObject().getComponent<character::ShooterManager>();
    if (!riderCombat) riderCombat = gameObject().getComponent<RiderCombat>();
}

void RiderShooterLink::onMoment(Rider::Moment moment) {
    RiderLink::onMoment(moment);
    // The base class has just handled the camera, so remembering the riding state here keeps
    // lateUpdate from requesting it a second time.
    requested_ = mountCameraState;
    auto* input = dynamic_cast<character::ShooterMeleeInput*>(playerInput.get());
    if (!input) return;
    if (moment == Rider::Moment::StartMounting) input->riderAttack = [this] { OnAttack(); };
    if (moment == Rider::Moment::EndDismounting) input->riderAttack = nullptr;
}

engine::Vector3 RiderShooterLink::riderAim(const engine::Vector3& aimPoint) const {
    // Riders other than the player keep the point they were given, even when it is zero.
    if (isPlayer && riderCombat) return riderCombat->aimHitPoint();
    return aimPoint;
}

void RiderShooterLink::OnAttack() {
    // The firearm check must come first, because the current weapon is dereferenced on the next
    // line.
    if (!shooterManager || !shooterManager->hasFirearm()) return;
    const character::ShooterWeapon& gun = *shooterManager->currentWeapon();
    engine::Vector3 aim(0);
    physics::RaycastHit hit;
    if (character::raycastIgnoringOwner(gun.muzzlePosition(), gun.muzzleForward(), aimRayLength(),
                                        gun.hitLayers, transform(), hit))
        aim = hit.point;
    // A zero vector stands for a ray that met nothing.
    if (aim == engine::Vector3(0) || gun.useRiderAim) aim = riderAim(aim);
    lastAimPoint_ = aim;
    // The animation is triggered only when the manager reports that the shot was made;
    // lastAimPoint_ is updated either way.
    if (shooterManager->Shoot(aim))
        if (auto* animated = dynamic_cast<character::ThirdPersonAnimator*>(v_TCP.get()))
            animated->animator().setTrigger("Shoot");
}

void RiderShooterLink::lateUpdate() {
    if (!isPlayer || !rider || !rider->isRiding()) return;
    auto camera = character::ThirdPersonCamera::instance();
    auto* input = dynamic_cast<character::ShooterMeleeInput*>(playerInput.get());
    if (!camera || !input) return;
    auto request = [&](const std::string& state) {
        // Only changes move the camera, so that a cutscene's state holds while nothing changes.
        if (state == requested_) return;
        requested_ = state;
        camera->ChangeState(state);
    };
    if (!input->isAiming) {
        request(mountCameraState);
        return;
    }
    const engine::Vector3 to = input->aimPoint() - transform().position();
    // Sides are judged from the horse's heading, not the rider's, whenever a mount is known.
    const engine::Vector3 horseForward =
        rider->mount ? rider->mount->transform().forward() : transform().forward();
    // Only the sign matters. With the horse facing (0, 0, 1), an offset of (3, 0, 5) gives 3 and
    // picks the right; (-3, 0, 5) gives -3 and picks the left. Dead ahead gives 0 and counts as
    // right.
    const float side = horseForward.z * to.x - horseForward.x * to.z;
    request(side >= 0 ? aimRightState : aimLeftState);
}

void RiderShooterLink::describe(engine::TypeBuilder<RiderShooterLink>& t) {
    t.base<RiderLink>()
        .field("aimRightState", &RiderShooterLink::aimRightState)
        .field("aimLeftState", &RiderShooterLink::aimLeftState)
        .field("shooterManager", &RiderShooterLink::shooterManager)
        .field("riderCombat", &RiderShooterLink::riderCombat)
        .method("OnAttack", &RiderShooterLink::OnAttack);
}

} // namespace horse
