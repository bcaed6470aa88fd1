/*
 * Lowers health through the base class, then plays the hit reaction if the character survived.
 */
#include "platform/packages/character/CharacterBase.h"

namespace character {

void CharacterBase::TakeDamage(const Damage& damage, bool hitReaction) {
    // Repeated from the base class, whose silent return would otherwise let an immortal character
    // flinch.
    if (isDead || isImmortal) return;
    Health::TakeDamage(damage);
    if (hitReaction && !isDead) playHitReaction(damage);
}

void CharacterBase::describe(engine::TypeBuilder<CharacterBase>& t) {
    t.base<Health>();
}

} // namespace character
