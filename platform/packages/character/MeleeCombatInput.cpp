/*
 * Turns the attack and block buttons into animator triggers and a blocking flag each time input is
 * handled. Attack clips answer through the reflected OnEnableAttack and OnDisableAttack, and the
 * flag those two switch holds back the base class's input while a blow is under way. The triggers
 * reach the animator only when the controlled character is a ThirdPersonAnimator.
 */
#include "platform/packages/character/MeleeCombatInput.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ThirdPersonAnimator.h"

namespace character {

void MeleeCombatInput::start() {
    // A reference that is already set is kept; the lookup on the same object fills an empty one.
    if (!meleeManager) meleeManager = gameObject().getComponent<MeleeManager>();
    ThirdPersonInput::start();
}

void MeleeCombatInput::ResetAttackTriggers() {
    if (auto* animated = dynamic_cast<ThirdPersonAnimator*>(cc.get())) {
        animated->animator().resetTrigger("WeakAttack");
        animated->animator().resetTrigger("StrongAttack");
    }
}

void MeleeCombatInput::InputHandle() {
    // The attack and block buttons are still read during a blow, so a second press can set the
    // next trigger before the current clip ends.
    if (!isAttacking) ThirdPersonInput::InputHandle();
    MeleeWeakAttackInput();
    MeleeStrongAttackInput();
    BlockingInput();
}

void MeleeCombatInput::MeleeWeakAttackInput() {
    if (!meleeManager || !pressed(weakAttackInput) || cc->isRiding) return;
    if (auto* animated = dynamic_cast<ThirdPersonAnimator*>(cc.get()))
        animated->animator().setTrigger("WeakAttack");
}

void MeleeCombatInput::MeleeStrongAttackInput() {
    if (!meleeManager || !pressed(strongAttackInput) || cc->isRiding) return;
    if (auto* animated = dynamic_cast<ThirdPersonAnimator*>(cc.get()))
        animated->animator().setTrigger("StrongAttack");
}

void MeleeCombatInput::BlockingInput() {
    // Worked out afresh on each pass, so blocking ends as soon as the button is released or the
    // character mounts.
    isBlocking = meleeManager && held(blockInput) && !cc->isRiding;
}

void MeleeCombatInput::describe(engine::TypeBuilder<MeleeCombatInput>& t) {
    t.base<ThirdPersonInput>()
        .field("meleeManager", &MeleeCombatInput::meleeManager)
        .field("weakAttackInput", &MeleeCombatInput::weakAttackInput)
        .field("strongAttackInput", &MeleeCombatInput::strongAttackInput)
        .field("blockInput", &MeleeCombatInput::blockInput)
        .method("OnEnableAttack", &MeleeCombatInput::OnEnableAttack)
        .method("OnDisableAttack", &MeleeCombatInput::OnDisableAttack)
        .method("ResetAttackTriggers", &MeleeCombatInput::ResetAttackTriggers);
}

} // namespace character
