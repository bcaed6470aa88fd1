/*
 * Applies hits, direct health changes and resets to one health count, and raises the damage and
 * death events for hits alone.
 */
#include "platform/packages/character/Health.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace character {

void Health::TakeDamage(const Damage& damage) {
    if (isDead || isImmortal) return;
    // Stored before the event is raised, because listeners read the record back through
    // `lastDamage`.
    lastDamage_ = damage;
    currentHealth = std::max(0, currentHealth - damage.damageValue);
    onReceiveDamage.invoke(this);
    // `isDead` is tested again because a damage listener may have dealt a further, fatal hit;
    // without the test `onDead` would be raised twice.
    if (currentHealth <= 0 && !isDead) {
        isDead = true;
        onDied();
        onDead.invoke(&gameObject());
    }
}

// Reaching 0 this way does not set `isDead`; death comes from `TakeDamage`.
void Health::ChangeHealth(int value) {
    currentHealth = std::clamp(currentHealth + value, 0, maxHealth);
}

void Health::ResetHealth() {
    currentHealth = maxHealth;
    isDead = false;
}

float Health::healthFraction() const {
    return maxHealth > 0 ? std::clamp(static_cast<float>(currentHealth) / maxHealth, 0.0f, 1.0f) : 0.0f;
}

void Health::describe(engine::TypeBuilder<Health>& t) {
    t.field("maxHealth", &Health::maxHealth)
        .field("currentHealth", &Health::currentHealth)
        .field("isDead", &Health::isDead)
        .field("isImmortal", &Health::isImmortal)
        .field("onReceiveDamage", &Health::onReceiveDamage)
        .field("onDead", &Health::onDead)
        .method("ChangeHealth", &Health::ChangeHealth)
        .method("ResetHealth", &Health::ResetHealth);
}

} // namespace character
