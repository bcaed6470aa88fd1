/*
 * Keeps an enemy's melee state and its animator in step: attack triggers are cleared, recoils are
 * started, and speed lock and root motion follow isAttacking. The animator is reached through the
 * controller that the base start() finds, so without one these methods leave everything alone.
 */
#include "shooter/vEnemyMeleeCombatInput.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/MeleeManager.h"

void vEnemyMeleeCombatInput::start() {
    // A manager that is already assigned is kept; only an empty reference is looked up on this
    // object.
    if (!meleeManager) meleeManager = gameObject().getComponent<character::MeleeManager>();
    vThirdPersonEnemyInput::start();
}

character::AnimatorParameters* vEnemyMeleeCombatInput::parameters() const {
    // Null while there is no controller, so callers test the result.
    return cc ? &cc->animator() : nullptr;
}

void vEnemyMeleeCombatInput::ResetAttackTriggers() {
    if (auto* animator = parameters()) {
        animator->resetTrigger("WeakAttack");
        animator->resetTrigger("StrongAttack");
    }
}

void vEnemyMeleeCombatInput::BreakAttack(int breakAtkID) {
    ResetAttackTriggers();
    OnRecoil(breakAtkID);
}

void vEnemyMeleeCombatInput::OnRecoil(int recoilID) {
    auto* animator = parameters();
    if (!animator) return;
    // The id is in place before the triggers are set. Pending attack triggers are cleared here
    // too, because OnRecoil can be called without BreakAttack and a waiting attack could otherwise
    // follow the recoil.
    animator->setInteger("RecoilID", recoilID);
    animator->setTrigger("TriggerRecoil");
    animator->setTrigger("ResetState");
    animator->resetTrigger("WeakAttack");
    animator->resetTrigger("StrongAttack");
}

void vEnemyMeleeCombatInput::UpdateAttackBehaviour() {
    // During a state tagged "Attack" both flags keep their last values, so an OnDisableAttack in
    // mid-swing frees the controller only once that state has been left.
    if (!cc || cc->animator().currentStateHasTag("Attack")) return;
    cc->lockSpeed = isAttacking;
    cc->forceRootMotion = isAttacking;
}

void vEnemyMeleeCombatInput::describe(engine::TypeBuilder<vEnemyMeleeCombatInput>& t) {
    t.base<vThirdPersonEnemyInput>()
        .field("meleeManager", &vEnemyMeleeCombatInput::meleeManager)
        .field("weakAttackInput", &vEnemyMeleeCombatInput::weakAttackInput)
        .field("strongAttackInput", &vEnemyMeleeCombatInput::strongAttackInput)
        .field("blockInput", &vEnemyMeleeCombatInput::blockInput)
        .field("lockInputByItemManager", &vEnemyMeleeCombatInput::lockInputByItemManager)
        .method("OnEnableAttack", &vEnemyMeleeCombatInput::OnEnableAttack)
        .method("OnDisableAttack", &vEnemyMeleeCombatInput::OnDisableAttack)
        .method("ResetAttackTriggers", &vEnemyMeleeCombatInput::ResetAttackTriggers)
        .method("BreakAttack", &vEnemyMeleeCombatInput::BreakAttack)
        .method("OnRecoil", &vEnemyMeleeCombatInput::OnRecoil);
}
