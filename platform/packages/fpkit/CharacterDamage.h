#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/Transform.h"
#include "platform/packages/character/Damage.h"

namespace fpkit {

// An NPC's hit points. Each hit (a damage record from the character package, or "Damage" with an
// amount from shots, arrows and blasts) takes its amount away and raises `onHit`; the hit that
// brings the points to 0 or below raises `onDie` once and then runs the death: the NPC stops
// thinking and shooting, its navigation agent halts, and with `useRagdoll` the parts of `ragdollRoot`
// fall as physics bodies held together by hinges (its own colliders and agent switched off).
// Hits after death change nothing.
class CharacterDamage : public engine::Behaviour, public character::DamageReceiver {
public:
    float hitPoints = 100;
    engine::SceneEvent onHit;
    engine::SceneEvent onDie;
    bool useRagdoll = false;
    // The model whose child parts become the ragdoll (the object itself when empty).
    engine::Ref<engine::Transform> ragdollRoot;
    float ragdollMass = 4;

    bool isDead() const { return dead_; }

    void Damage(float amount);
    void TakeDamage(const character::Damage& damage) override;

    static void describe(engine::TypeBuilder<CharacterDamage>& t);

private:
    void die();
    void ragdoll();
    bool dead_ = false;
};

} // namespace fpkit
