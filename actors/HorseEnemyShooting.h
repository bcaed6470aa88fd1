#pragma once

#include "actors/LockOnTarget.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/Damage.h"
#include "platform/packages/horse/Gun.h"
#include "platform/packages/horse/RiderCombat.h"
#include "platform/physics/RaycastHit.h"

// On an outlaw rider: from 5 s after it starts, every `shootingRate` seconds (the rate read then),
// it fires at its lock-on target when it has one: the shooting point turns to the target's
// position raised 0.5, a ray of 30 goes out along it, the gun's effect plays toward what it hits,
// and a hit on a collider tagged "Player" applies 1 damage, sent by the rider, to the locked target.
class HorseEnemyShooting : public engine::Behaviour {
public:
    engine::Ref<horse::Gun> activeWeapon;
    engine::Ref<horse::Gun> Gun;
    engine::Ref<engine::GameObject> shootingPoint;
    engine::Ref<horse::EnemyRiderCombat> riderCombat;
    physics::RaycastHit AimRayCastHit;
    float shootingRate = 2;
    engine::Vector3 vectorToAdd{0, 0, 0};
    character::Damage playerDamage;
    engine::Ref<engine::Transform> targetToShoot;
    engine::Ref<LockOnTarget> lockTarget;

    void Shoot();
    void CancelShootingInvoke();

    void start() override;

    static void describe(engine::TypeBuilder<HorseEnemyShooting>& t);
};
