#pragma once

#include "platform/packages/horse/RiderLink.h"
#include "platform/packages/horse/RiderMeleeLink.h"
#include "platform/packages/horse/RiderShooterLink.h"

// The enemy copies of the rider links: `isPlayer` is off, the controller they join is the enemy's,
// the references are each tested for absence when mounting starts, and the shooter link's muzzle
// ray reaches 150 and, meeting nothing, aims 1.0 above the straight-ahead point.
class vEnemyRiderLink : public horse::RiderLink {
public:
    vEnemyRiderLink() { isPlayer = false; }
    static void describe(engine::TypeBuilder<vEnemyRiderLink>& t) { t.base<horse::RiderLink>(); }

protected:
    void findReferences() override;
};

class vEnemyRiderMeleeLink : public horse::RiderMeleeLink {
public:
    vEnemyRiderMeleeLink() { isPlayer = false; }
    static void describe(engine::TypeBuilder<vEnemyRiderMeleeLink>& t) { t.base<horse::RiderMeleeLink>(); }

protected:
    void findReferences() override;
};

class vEnemyRiderShooterLink : public horse::RiderShooterLink {
public:
    vEnemyRiderShooterLink() { isPlayer = false; }
    static void describe(engine::TypeBuilder<vEnemyRiderShooterLink>& t) {
        t.base<horse::RiderShooterLink>();
    }

protected:
    void findReferences() override;
    float aimRayLength() const override { return 150.0f; }
    engine::Vector3 riderAim(const engine::Vector3& aimPoint) const override;
};
