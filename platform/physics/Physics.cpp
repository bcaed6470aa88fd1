/*
 * Forwards static calls to the physics system that PhysicsSystem::find() gives at that moment. No
 * pointer is kept between calls, so a call made before a system is installed, or after it is
 * destroyed, takes the fallback instead of touching freed memory. In that state queries report no
 * hit or an empty list, setters drop their value and getters give fixed answers.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsSystem.h"

namespace physics {

bool Physics::raycast(const engine::Vector3& origin, const engine::Vector3& direction, RaycastHit& hit,
                      float maxDistance, int layerMask, QueryTriggers triggers) {
    // Cleared before the lookup, so a caller that reuses one RaycastHit finds no stale collider in
    // it when there is no system.
    hit = RaycastHit{};
    PhysicsSystem* s = PhysicsSystem::find();
    return s && s->raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    RaycastHit hit;
    return raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::raycastAll(const engine::Vector3& origin, const engine::Vector3& direction,
                                            float maxDistance, int layerMask, QueryTriggers triggers) {
    PhysicsSystem* s = PhysicsSystem::find();
    return s ? s->raycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::sphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                         RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    hit = RaycastHit{};
    PhysicsSystem* s = PhysicsSystem::find();
    return s && s->sphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::overlapSphere(const engine::Vector3& position, float radius, int layerMask,
                                              QueryTriggers triggers) {
    PhysicsSystem* s = PhysicsSystem::find();
    return s ? s->overlapSphere(position, radius, layerMask, triggers) : std::vector<Collider*>{};
}

engine::Vector3 Physics::gravity() {
    PhysicsSystem* s = PhysicsSystem::find();
    // A value handed to setGravity while there was no system was dropped, so it does not show up
    // here.
    return s ? s->gravity() : engine::Vector3(0, -9.81f, 0);
}

void Physics::setGravity(const engine::Vector3& gravity) {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->setGravity(gravity);
}

bool Physics::queriesHitTriggers() {
    PhysicsSystem* s = PhysicsSystem::find();
    // True without a system; `!s` also keeps the null pointer from being used.
    return !s || s->queriesHitTriggers();
}

void Physics::setQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->setQueriesHitTriggers(hit);
}

} // namespace physics
