/*
 * Prepares the object's own sphere and body as a sensor, then passes an entering player's
 * transform to `lockOnTarget`.
 */
#include "actors/vEnemyLockSensor.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

void vEnemyLockSensor::start() {
    sphere = gameObject().getComponent<physics::SphereCollider>();
    // A trigger reports overlaps without blocking, so the player can walk into the range and
    // onTriggerEnter() runs.
    if (sphere) sphere->isTrigger = true;
    if (auto* body = gameObject().getComponent<physics::Rigidbody>()) {
        // With no gravity, kinematic and frozen, the body isn't moved by physics forces.
        body->useGravity = false;
        body->isKinematic = true;
        body->constraints = physics::Constraints::FreezeAll;
    }
}

void vEnemyLockSensor::onTriggerEnter(physics::Collider& other) {
    if (!other.compareTag("Player") || !lockOnTarget) return;
    lockOnTarget->ChangeTarget(&other.gameObject().transform());
}

void vEnemyLockSensor::describe(engine::TypeBuilder<vEnemyLockSensor>& t) {
    t.field("sphere", &vEnemyLockSensor::sphere).field("lockOnTarget", &vEnemyLockSensor::lockOnTarget);
}
