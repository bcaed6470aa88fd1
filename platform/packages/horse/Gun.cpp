/*
 * Counts a shot and plays it from the muzzle, or from the gun's own position without one; the
 * count rises even when no effects are found.
 */
#include "platform/packages/horse/Gun.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ShotEffects.h"

namespace horse {

void Gun::FireProjectile(const physics::RaycastHit& hit) {
    ++fired_;
    const engine::Vector3 from = muzzle ? muzzle->position() : transform().position();
    if (auto* effects = gameObject().getComponentInChildren<character::ShotEffects>(true))
        effects->Play(from, hit.point);
}

void Gun::describe(engine::TypeBuilder<Gun>& t) {
    t.field("muzzle", &Gun::muzzle);
}

} // namespace horse
