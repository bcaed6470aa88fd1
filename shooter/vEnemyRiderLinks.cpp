/*
 * Finds the components an enemy's rider links work with on the link's own object, and raises the
 * shooter link's aim point.
 */
#include "shooter/vEnemyRiderLinks.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/horse/RiderCombat.h"
#include "shooter/vThirdPersonEnemyHorseController.h"

namespace {
// The enemy links join the enemy's own controller and take nothing for granted.
template <class Link> void findEnemyReferences(Link& link) {
    // A template because the three links have different base classes but share the members used
    // here. A reference that is already set is kept, and one whose component is absent stays
    // empty.
    engine::GameObject& self = link.gameObject();
    if (!link.rider) link.rider = self.getComponent<horse::Rider>();
    if (!link.v_TCP) link.v_TCP = self.getComponent<vThirdPersonEnemyHorseController>();
}
} // namespace

void vEnemyRiderLink::findReferences() {
    findEnemyReferences(*this);
}

void vEnemyRiderMeleeLink::findReferences() {
    findEnemyReferences(*this);
    if (!meleeManager) meleeManager = gameObject().getComponent<character::MeleeManager>();
}

void vEnemyRiderShooterLink::findReferences() {
    findEnemyReferences(*this);
    if (!shooterManager) shooterManager = gameObject().getComponent<character::ShooterManager>();
    if (!riderCombat) riderCombat = gameObject().getComponent<horse::RiderCombat>();
}

engine::Vector3 vEnemyRiderShooterLink::riderAim(const engine::Vector3& aimPoint) const {
    // The constructor turns isPlayer off, so the base aim applies only if it is turned on again.
    // For an enemy, (2, 3, 10) becomes (2, 4, 10).
    if (isPlayer) return horse::RiderShooterLink::riderAim(aimPoint);
    return aimPoint + engine::Vector3(0, 1.0f, 0);
}
