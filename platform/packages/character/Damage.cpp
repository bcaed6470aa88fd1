/*
 * Registers the fields of a hit record, and delivers a hit by walking from the struck object up
 * through its parents to the first receiver.
 */
#include "platform/packages/character/Damage.h"

#include "platform/engine/GameObject.h"

namespace character {

void Damage::describe(engine::TypeBuilder<Damage>& t) {
    t.field("damageValue", &Damage::damageValue)
        .field("sender", &Damage::sender)
        .field("hitPosition", &Damage::hitPosition)
        .field("damageType", &Damage::damageType)
        .field("hitReaction", &Damage::hitReaction);
}

bool applyDamage(engine::GameObject* receiver, const Damage& damage) {
    if (!receiver) return false;
    for (engine::Transform* t = &receiver->transform(); t; t = t->parent()) {
        if (auto* target = t->gameObject().getComponent<DamageReceiver>()) {
            Damage hit = damage;
            // Exactly (0, 0, 0) counts as not given. The struck object's position fills in, not
            // that of the ancestor holding the receiver, and only in the copy, so the caller can
            // reuse its record.
            if (hit.hitPosition == engine::Vector3(0, 0, 0))
                hit.hitPosition = receiver->transform().position();
            target->TakeDamage(hit);
            return true;
        }
    }
    return false;
}

} // namespace character
