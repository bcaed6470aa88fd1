#pragma once

#include "platform/engine/Math.h"
#include "platform/packages/character/HeadTrack.h"

#include <memory>

namespace engine {
class Transform;
}

namespace character {

class AnimatorParameters;
class MeleeManager;
class ShooterManager;
class ThirdPersonMotor;

// The animator side of a shooter-and-melee character, shared by the player's input component and
// the enemies' copies: what they hold and do this step, and the weights carried between steps.
struct ShooterAnimation {
    // This step's situation.
    ShooterManager* shooter = nullptr;
    MeleeManager* melee = nullptr;
    bool isAiming = false;
    bool isAttacking = false;
    bool isBlocking = false;
    bool aimConditions = false;

    // Carried between steps.
    float onlyArmsLayerWeight = 0;
    float lIKWeight = 0;
    bool isAlignWithCamera = false;
    bool isReloading = false;
    bool isEquipping = false;
    std::unique_ptr<LeftHandIK> leftIK;

    // The physics-step parameter update: melee parameters without a firearm, the shooter's with
    // one, neutral ones with neither; the "OnlyArms" layer weight follows.
    void updateMeleeAnimations(AnimatorParameters& animator, const engine::Transform& character, float dt);
    void updateShooterAnimations(AnimatorParameters& animator, const engine::Transform& character, float dt);
    // "AttackID", "DefenseID", "IsBlocking" and "MoveSet_ID" from the melee manager.
    void updateMeleeOnly(AnimatorParameters& animator, float dt);
    // The left-hand grip on the firearm's hand target; `timeScale` 0 holds the weight.
    void updateLeftIK(AnimatorParameters& animator, const ThirdPersonMotor& motor,
                      engine::Transform* leftHand, float timeScale, float dt);
};

} // namespace character
