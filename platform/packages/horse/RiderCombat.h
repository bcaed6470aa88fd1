#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/AnimatorParameters.h"

#include <functional>

namespace horse {

class Gun;

// A rider's fighting from the saddle: the current weapon action (an animator integer,
// "WeaponAction"; `fireProjectile` plays the shot), the is-dead flag, and the aim. While it has an
// aim target and is not dead it is in its aiming mode ("IsAiming"): after the animation it turns
// the rider's upper body about the vertical axis toward the target and points the gun arm at the
// target's chest. The player's version aims at the camera's lock target.
class RiderCombat : public engine::Behaviour {
public:
    static constexpr int idleWeaponAction = -4;
    static constexpr int fireProjectile = 9;

    bool isDead = false;
    engine::Ref<Gun> activeWeapon;
    engine::Ref<engine::Transform> upperBody;
    engine::Ref<engine::Transform> gunArm;
    float targetAimHeight = 1.2f;

    void SetWeaponAction(int action);
    int weaponAction() const { return weaponAction_; }
    void SetDead(bool dead) { isDead = dead; }
    bool isAiming() const { return aiming_; }
    // What the rider aims at now, or null.
    virtual engine::Transform* aimTarget() const;
    // Where the rider's own aim ray meets the world (the player's: the centre of the view).
    virtual engine::Vector3 aimHitPoint() const;
    character::AnimatorParameters& animator();

    void awake() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<RiderCombat>& t);

protected:
    character::AnimatorParameters own_;
    int weaponAction_ = idleWeaponAction;
    bool aiming_ = false;
};

// The enemy rider's combat: it aims at whatever `aimTargetSource` names (the game hands it the
// lock-on holder's current target); a target destroyed meanwhile simply reads as none.
class EnemyRiderCombat : public RiderCombat {
public:
    std::function<engine::Transform*()> aimTargetSource;

    engine::Transform* aimTarget() const override;
    engine::Vector3 aimHitPoint() const override;

    static void describe(engine::TypeBuilder<EnemyRiderCombat>& t);
};

} // namespace horse
