#pragma once

#include "platform/packages/character/Health.h"

namespace character {

// The base of every character (the player, outlaws, townsfolk): health plus the damage entry a
// character class may replace. A hit arrives as `TakeDamage(damage)` and goes on to
// `TakeDamage(damage, damage.hitReaction)`; the base version lowers health, raises the hit and
// death events and, when `hitReaction` is set, calls `playHitReaction`. A class that overrides the
// two-argument entry (a townsperson that only flinches) decides alone what a hit does.
class CharacterBase : public Health {
public:
    void TakeDamage(const Damage& damage) final { TakeDamage(damage, damage.hitReaction); }
    virtual void TakeDamage(const Damage& damage, bool hitReaction);

    static void describe(engine::TypeBuilder<CharacterBase>& t);

protected:
    // The character's flinch; the animated characters set their hit trigger here.
    virtual void playHitReaction(const Damage& /*damage*/) {}
};

} // namespace character
