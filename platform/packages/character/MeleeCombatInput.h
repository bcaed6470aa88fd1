#pragma once

#include "platform/packages/character/ThirdPersonInput.h"

namespace character {

class MeleeManager;

// The player input with close combat: the weak and strong attack buttons and the block button
// drive the melee manager's blows and the animator's attack triggers.
class MeleeCombatInput : public ThirdPersonInput {
public:
    engine::Ref<MeleeManager> meleeManager;
    std::string weakAttackInput = "Melee";
    std::string strongAttackInput = "";
    std::string blockInput = "";
    bool isAttacking = false;
    bool isBlocking = false;

    void start() override;

    // Animation events of attack clips.
    void OnEnableAttack() { isAttacking = true; }
    void OnDisableAttack() { isAttacking = false; }
    void ResetAttackTriggers();

    static void describe(engine::TypeBuilder<MeleeCombatInput>& t);

protected:
    void InputHandle() override;
    virtual void MeleeWeakAttackInput();
    virtual void MeleeStrongAttackInput();
    virtual void BlockingInput();
};

} // namespace character
