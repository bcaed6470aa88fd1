#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"

namespace character {

class ShotEffects;

// A gun held by a shooter character: damage per hit, fire rate, clip and reserve ammunition,
// reload time, the layers its shots can hit, the muzzle placement shots leave from, and the
// animation and grip settings the character's animator and left-hand grip read.
class ShooterWeapon : public engine::Behaviour {
public:
    int damage = 25;
    // Shots a second.
    float fireRate = 2.5f;
    int clipSize = 6;
    int ammo = 6;
    int reserveAmmo = 36;
    // Seconds.
    float reloadTime = 1.4f;
    float range = 100.0f;
    int hitLayers = physics::LayerMask::defaultRaycastLayers;
    engine::Ref<engine::Transform> muzzle;
    // Animator identifiers of the weapon's attack, move set and upper-body pose.
    int attackID = 0;
    int moveSetID = 1;
    int upperBodyID = 1;
    // Where the left hand grips (null: no grip), and when the grip applies.
    engine::Ref<engine::Transform> handIKTarget;
    bool useLeftHandIK = true;
    bool ikOnIdle = true;
    bool ikOnStrafe = true;
    bool ikOnFree = false;
    bool ikWhileAttacking = true;
    // Shots aim with the rider's own aim ray rather than along the muzzle.
    bool useRiderAim = false;

    // Whether a shot can leave now (ammunition in the clip, the rate allows, not reloading).
    bool canShoot() const;
    bool isReloading() const { return reloadLeft_ > 0; }
    // Starts a reload when the clip is not full and there is reserve ammunition.
    bool Reload();
    // Takes one round and restarts the rate timer; false (nothing taken) when it cannot shoot.
    bool takeShot();
    engine::Vector3 muzzlePosition() const;
    engine::Vector3 muzzleForward() const;
    ShotEffects* effects() const;

    void update() override;

    static void describe(engine::TypeBuilder<ShooterWeapon>& t);

private:
    float cooldown_ = 0;
    float reloadLeft_ = 0;
};

} // namespace character
