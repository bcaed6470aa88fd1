/*
 * Flies a projectile until its first hit, which can be found in two ways: by the ray in
 * fixedUpdate or by the physics collision. Both lead to stickInto, and stuck_ makes sure that only
 * the first one counts and that the flight code stops afterwards.
 */
#include "fpweapons/arrow.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Value.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/Rigidbody.h"

void arrow::update() {
    if (stuck_) return;
    if (auto* body = gameObject().getComponent<physics::Rigidbody>()) body->addRelativeForce({0, 0, speed});
}

void arrow::fixedUpdate() {
    if (stuck_) return;
    auto* body = gameObject().getComponent<physics::Rigidbody>();
    if (!body) return;
    const engine::Vector3 v = body->velocity();
    const float step = glm::length(v) * engine::time().fixedDeltaTime();
    // Nearly still arrows are skipped, since a velocity close to zero gives no usable direction
    // for the rotation or the ray.
    if (step <= 0.01f) return;
    // The shaft points where it flies.
    transform().setRotation(engine::math::lookRotation(v));
    physics::RaycastHit hit;
    // The ray reaches half a step beyond the next move: at 50 units per second and 0.02 s steps,
    // the step is 1 and the ray 1.5 long. Hits on the arrow's own parts are ignored.
    if (physics::Physics::raycast(transform().position(), v, hit, step * 1.5f, mask) && hit.gameObject &&
        !hit.gameObject->transform().isChildOf(transform()))
        stickInto(*hit.gameObject, hit.rigidbody(), hit.point);
}

void arrow::onCollisionEnter(const physics::Collision& collision) {
    if (stuck_ || !collision.gameObject) return;
    // A collision may carry no contacts; the arrow then sticks where it is.
    const engine::Vector3 point =
        collision.contacts.empty() ? transform().position() : collision.contacts.front().point;
    stickInto(*collision.gameObject, collision.rigidbody, point);
}

void arrow::stickInto(engine::GameObject& struckObject, physics::Rigidbody* struckBody,
                      const engine::Vector3& point) {
    stuck_ = true;
    engine::Ref<engine::GameObject> struck(&struckObject);
    const engine::Vector3 forward = transform().forward();
    transform().setPosition(point);
    // The push comes before the message, because a receiver of "Damage" may destroy the struck
    // object and its body with it.
    if (struckBody) struckBody->addForceAtPosition(forward * 100.0f, point);
    struck->sendMessageUpwards("Damage", engine::Value(damage));
    if (auto* body = gameObject().getComponent<physics::Rigidbody>()) engine::destroy(body);
    // A stuck arrow's collider would stand in the way of the next shots.
    for (auto* c : gameObject().getComponentsInChildren<physics::Collider>())
        c->setEnabled(false);
    // Tested again for the same reason: the damage may have removed the object, and then the arrow
    // stays without a parent.
    if (struck) transform().setParent(&struck->transform(), true);
    if (stuckLifetime > 0) engine::destroy(&gameObject(), stuckLifetime);
}
