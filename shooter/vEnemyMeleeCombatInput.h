#pragma once

#include "shooter/vThirdPersonEnemyInput.h"

namespace character {
class MeleeManager;
}

// The enemy copy of the melee input: the melee manager's parameters and the attack behaviour of
// the late step, with no attack or block button read.
class vEnemyMeleeCombatInput : public vThirdPersonEnemyInput {
public:
    engine::Ref<character::MeleeManager> meleeManager;
    bool isAttacking = false;
    bool isBlocking = false;
    std::string weakAttackInput = "Melee";
    std::string strongAttackInput = "";
    std::string blockInput = "";
    bool lockInputByItemManager = false;

    void OnEnableAttack() { isAttacking = true; }
    void OnDisableAttack() { isAttacking = false; }
    void ResetAttackTriggers();
    void BreakAttack(int breakAtkID);
    void OnRecoil(int recoilID);

    void start() override;

    static void describe(engine::TypeBuilder<vEnemyMeleeCombatInput>& t);

protected:
    void lateStep() override { UpdateAttackBehaviour(); }
    virtual void UpdateAttackBehaviour();
    character::AnimatorParameters* parameters() const;
};
