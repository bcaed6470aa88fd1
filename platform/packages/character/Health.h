#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/ArgumentEvent.h"
#include "platform/packages/character/Damage.h"

namespace character {

// Health points and what a hit does to them. Every hit lowers `currentHealth` by the record's value
// and raises `onReceiveDamage` (scene listeners taking an argument get this component, from which a
// `Damage` argument is read: `HorseEnemyHealthHandler.Recievedamage(damage)`); the hit that brings
// it to 0 or below marks the owner dead and raises `onDead` once, with the owner's scene object.
// Hits on a dead owner change nothing and raise nothing.
class Health : public engine::Behaviour, public DamageReceiver, public DamageHolder {
public:
    int maxHealth = 100;
    int currentHealth = 100;
    bool isDead = false;
    // Hits are ignored while set (cutscenes, the moment of a respawn).
    bool isImmortal = false;
    ArgumentEvent onReceiveDamage;
    ArgumentEvent onDead;

    void TakeDamage(const Damage& damage) override;
    const Damage& lastDamage() const override { return lastDamage_; }

    // Adds (or with a negative value removes) health, clamped to 0..maxHealth; no events.
    void ChangeHealth(int value);
    // Back to full health and alive.
    void ResetHealth();
    // 0 (dead) to 1 (full).
    float healthFraction() const;

    static void describe(engine::TypeBuilder<Health>& t);

protected:
    // Called once, when a hit kills the owner, before `onDead` is raised.
    virtual void onDied() {}

    Damage lastDamage_;
};

} // namespace character
