/*
 * Adds a melee attack from the saddle to the rider link, played as an animator trigger on the
 * linked character.
 */
#include "platform/packages/horse/RiderMeleeLink.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/MeleeManager.h"
#include "platform/packages/character/ThirdPersonAnimator.h"

namespace horse {

void RiderMeleeLink::findReferences() {
    RiderLink::findReferences();
    if (!meleeManager) meleeManager = gameObject().getComponent<character::MeleeManager>();
}

// The melee manager only gates the attack; the trigger goes through v_TCP, and nothing happens
// unless that is a ThirdPersonAnimator.
void RiderMeleeLink::OnAttack() {
    if (!meleeManager) return;
    if (auto* animated = dynamic_cast<character::ThirdPersonAnimator*>(v_TCP.get()))
        animated->animator().setTrigger("WeakAttack");
}

void RiderMeleeLink::describe(engine::TypeBuilder<RiderMeleeLink>& t) {
    t.base<RiderLink>()
        .field("meleeManager", &RiderMeleeLink::meleeManager)
        .method("OnAttack", &RiderMeleeLink::OnAttack);
}

} // namespace horse
