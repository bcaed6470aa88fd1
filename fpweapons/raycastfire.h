#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/LayerMask.h"

#include <string>

namespace physics {
struct RaycastHit;
}

// Fires the weapons' shots from its object along the object's forward direction. The weapon in hand
// writes the shot values; each ray that strikes pushes a body at the hit point, sends "Damage" with
// `damage` up the struck object's hierarchy and leaves an impact effect chosen by the struck object's
// tag. A "flesh" hit also receives "hitvector" with this firer's object, from which the receiver can
// tell the direction of the shot.
class raycastfire : public engine::Behaviour {
public:
    float inaccuracy = 0.02f;
    float damage = 50;
    float range = 100;
    float force = 500;
    int projectilecount = 1;
    // What the rays can strike.
    physics::LayerMask mask = physics::LayerMask::defaultRaycastLayers;
    // A melee strike sweeps a ball of this radius when its thin ray finds nothing.
    float meleeRadius = 0.3f;
    // Impact effects by surface tag; an empty one leaves nothing. "nodecal" surfaces get
    // `nodecalImpact` (a puff without a mark), anything untold-apart gets `untaggedImpact`.
    engine::Ref<engine::GameObject> untaggedImpact;
    engine::Ref<engine::GameObject> concreteImpact;
    engine::Ref<engine::GameObject> nodecalImpact;
    engine::Ref<engine::GameObject> metalImpact;
    engine::Ref<engine::GameObject> woodImpact;
    engine::Ref<engine::GameObject> waterImpact;
    engine::Ref<engine::GameObject> glassImpact;
    engine::Ref<engine::GameObject> fleshImpact;
    engine::Ref<engine::GameObject> meleeImpact;
    // Seconds an impact effect stays.
    float impactLifetime = 8;

    // Fires `projectilecount` rays.
    void fire();
    // One ray, deflected up and right by random amounts within ±`inaccuracy`. True when it struck.
    bool firebullet();
    // A short strike of `range` straight ahead.
    bool fireMelee();

    // The effect template for a surface tag.
    engine::GameObject* impactFor(const std::string& tag) const;
    // Number of rays that struck since creation (for the HUD and tests).
    int hits = 0;

    static void describe(engine::TypeBuilder<raycastfire>& t);

private:
    bool strike(const engine::Vector3& direction, float distance, bool melee);
    void applyHit(const physics::RaycastHit& hit, const engine::Vector3& direction, bool melee);
};
