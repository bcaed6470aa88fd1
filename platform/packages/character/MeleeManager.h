#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/Damage.h"

namespace engine {
class GameObject;
}

namespace character {

// Close combat: the animator identifiers of the held melee weapon (or bare hands) and the damage a
// blow deals. Attack animations call OnDamageHit with what the blow struck.
class MeleeManager : public engine::Behaviour {
public:
    int attackID = 0;
    int defenseID = 0;
    int moveSetID = 0;
    Damage damage;
    // Blows struck, for effects and tests.
    int hits = 0;

    // Applies `damage`, sent by this character, to what a blow struck; false when it takes none.
    bool OnDamageHit(engine::GameObject* struck);

    static void describe(engine::TypeBuilder<MeleeManager>& t);
};

} // namespace character
