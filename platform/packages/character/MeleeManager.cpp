/*
 * Deals the configured melee damage to whatever a blow struck and counts the blows that were
 * taken.
 */
#include "platform/packages/character/MeleeManager.h"

#include "platform/engine/GameObject.h"

namespace character {

bool MeleeManager::OnDamageHit(engine::GameObject* struck) {
    // Comparing roots rules out the whole hierarchy: the character's own limbs and anything it is
    // parented to.
    if (!struck || &struck->transform().root() == &transform().root()) return false;
    // Working on a copy keeps the sender and type out of the configured damage.
    Damage blow = damage;
    blow.sender = &transform();
    blow.damageType = "Melee";
    if (!applyDamage(struck, blow)) return false;
    ++hits;
    return true;
}

void MeleeManager::describe(engine::TypeBuilder<MeleeManager>& t) {
    t.field("attackID", &MeleeManager::attackID)
        .field("defenseID", &MeleeManager::defenseID)
        .field("moveSetID", &MeleeManager::moveSetID)
        .field("damage", &MeleeManager::damage)
        .method("OnDamageHit", &MeleeManager::OnDamageHit);
}

} // namespace character
