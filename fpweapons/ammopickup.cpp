/*
 * Gives its contents to whatever enters the trigger with a weaponselector, then stays hidden and
 * inactive until Respawn, with available_ guarding both the pickup and the spin.
 */
#include "fpweapons/ammopickup.h"

#include "fpweapons/weaponselector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

void ammopickup::update() {
    if (model && available_) model->transform().rotate({0, spinSpeed * engine::time().deltaTime(), 0});
}

void ammopickup::onTriggerEnter(physics::Collider& other) {
    if (!available_) return;
    weaponselector* inventory = other.gameObject().getComponent<weaponselector>();
    if (!inventory) return;
    // Cleared first, so a second collider entering cannot collect the same box again.
    available_ = false;
    if (amount != 0) inventory->pickUpAmmo(weaponIndex, amount);
    if (grenades != 0) inventory->pickUpGrenades(grenades);
    if (mySource && pickupSound) mySource->playOneShot(pickupSound);
    if (model) model->setActive(false);
    // With 0 or less no call is scheduled, and the box stays taken.
    if (respawnTime > 0) invoke("Respawn", respawnTime);
}

void ammopickup::Respawn() {
    available_ = true;
    if (model) model->setActive(true);
}
