/*
 * Passes velocity, force, pose and sleep calls on to the Bullet body held by entry_. There is a
 * body only while there is an entry, so methods fetch it through body() and otherwise fall back to
 * zero, to the transform or to doing nothing. Pushes pass two gates: pushable() keeps simulated
 * bodies only, and usable() drops vectors that are not finite. A push then wakes the body, because
 * Bullet does not move a sleeping one. onEnable joins the physics system; onDisable and onDestroy
 * leave it.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace physics {

using detail::toBt;
using detail::toGlm;

namespace {

// A push or velocity that is not a number would poison the body and everything it touches.
bool usable(const engine::Vector3& v, const Rigidbody& rb, const char* what) {
    // One bad component rejects the whole vector, so a caller never applies part of it.
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
    engine::Log::logWarning(std::string("Rigidbody on '") + rb.gameObject().path() + "': " + what +
                            " is not a finite number; ignored");
    return false;
}

} // namespace

btRigidBody* Rigidbody::body() const {
    return entry_ ? entry_->body.get() : nullptr;
}

engine::Vector3 Rigidbody::velocity() const {
    btRigidBody* b = body();
    return b ? toGlm(b->getLinearVelocity()) : engine::Vector3(0);
}

void Rigidbody::setVelocity(const engine::Vector3& v) {
    if (!usable(v, *this, "setVelocity")) return;
    // A kinematic body follows its transform, so a velocity set on it is ignored.
    if (btRigidBody* b = body(); b && !b->isKinematicObject()) {
        b->setLinearVelocity(toBt(v));
        b->activate(true);
    }
}

engine::Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = body();
    return b ? toGlm(b->getAngularVelocity()) : engine::Vector3(0);
}

void Rigidbody::setAngularVelocity(const engine::Vector3& w) {
    if (!usable(w, *this, "setAngularVelocity")) return;
    if (btRigidBody* b = body(); b && !b->isKinematicObject()) {
        b->setAngularVelocity(toBt(w));
        b->activate(true);
    }
}

engine::Vector3 Rigidbody::position() const {
    btRigidBody* b = body();
    // With a body, the simulated pose wins over the transform; without one the transform is all
    // there is.
    return b ? toGlm(b->getWorldTransform().getOrigin()) : transform().position();
}

engine::Quaternion Rigidbody::rotation() const {
    btRigidBody* b = body();
    return b ? toGlm(b->getWorldTransform().getRotation()) : transform().rotation();
}

namespace {

// The body to push: in the world and simulated.
btRigidBody* pushable(btRigidBody* b) {
    return b && !b->isStaticOrKinematicObject() ? b : nullptr;
}

} // namespace

void Rigidbody::addForce(const engine::Vector3& force, ForceMode mode) {
    btRigidBody* b = pushable(body());
    if (!b || !usable(force, *this, "addForce")) return;
    btVector3 f = toBt(force);
    switch (mode) {
    case ForceMode::Force:
        b->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Dividing by the inverse mass multiplies by the mass: at mass 2, an acceleration of 3
        // becomes 3 / 0.5 = 6, which Bullet turns back into 3. pushable() has already ruled out
        // static bodies, whose inverse mass is zero.
        b->applyCentralForce(f / b->getInvMass());
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Bullet's velocity setter does not apply the linear factor, so it is multiplied in here;
        // an axis with factor 0 keeps its velocity.
        b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor());
        break;
    }
    b->activate(true);
}

void Rigidbody::addRelativeForce(const engine::Vector3& force, ForceMode mode) {
    // Turns the local vector into world space, then leaves all checks to addForce.
    addForce(rotation() * force, mode);
}

void Rigidbody::addTorque(const engine::Vector3& torque, ForceMode mode) {
    btRigidBody* b = pushable(body());
    if (!b || !usable(torque, *this, "addTorque")) return;
    btVector3 t = toBt(torque);
    // Torques that ignore mass go through the inertia, so they mean the same on any body.
    auto throughInertia = [b](const btVector3& v) {
        btMatrix3x3 inverse = b->getInvInertiaTensorWorld();
        // With an inertia of 4 about an axis, a wanted 2 becomes a torque of 8. A tensor with
        // determinant 0 has no inverse, so the vector then passes unscaled.
        return inverse.determinant() != 0 ? inverse.inverse() * v : v;
    };
    switch (mode) {
    case ForceMode::Force:
        b->applyTorque(t);
        break;
    case ForceMode::Acceleration:
        b->applyTorque(throughInertia(t));
        break;
    case ForceMode::Impulse:
        b->applyTorqueImpulse(t);
        break;
    case ForceMode::VelocityChange:
        b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
        break;
    }
    b->activate(true);
}

void Rigidbody::addRelativeTorque(const engine::Vector3& torque, ForceMode mode) {
    addTorque(rotation() * torque, mode);
}

void Rigidbody::addForceAtPosition(const engine::Vector3& force, const engine::Vector3& at, ForceMode mode) {
    btRigidBody* b = pushable(body());
    if (!b || !usable(force, *this, "addForceAtPosition") || !usable(at, *this, "addForceAtPosition")) return;
    btVector3 f = toBt(force);
    // Bullet wants the point of application relative to the centre of mass, not in world space.
    btVector3 arm = toBt(at) - b->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        b->applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        // Only the mass is cancelled; the spin caused by the arm still depends on the inertia.
        b->applyForce(f / b->getInvMass(), arm);
        break;
    case ForceMode::Impulse:
        b->applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        b->applyImpulse(f / b->getInvMass(), arm);
        break;
    }
    b->activate(true);
}

void Rigidbody::addExplosionForce(float force, const engine::Vector3& at, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* b = pushable(body());
    if (!b || !usable(at, *this, "addExplosionForce") || !std::isfinite(force) || std::isnan(radius)) return;
    engine::Vector3 centre = position();
    // Distance to the body's nearest surface, as far as its bounds tell.
    btVector3 min, max;
    b->getAabb(min, max);
    // A blast point inside the bounds clamps to itself, giving distance 0 and full strength.
    engine::Vector3 nearest = glm::clamp(at, toGlm(min), toGlm(max));
    float distance = glm::length(nearest - at);
    if (radius > 0 && distance > radius) return;
    // Linear falloff: force 100, radius 5 and distance 2 give 100 * (1 - 0.4) = 60. A radius of
    // zero or less means no limit and no falloff.
    float strength = radius > 0 ? force * (1.0f - distance / radius) : force;
    // Lowering the source tilts the push upwards: a blast at the origin, a centre at (3, 0, 0) and
    // a modifier of 4 give the direction (0.6, 0.8, 0).
    engine::Vector3 from = at - engine::Vector3(0, upwardsModifier, 0);
    engine::Vector3 direction = centre - from;
    float length = glm::length(direction);
    // A centre on top of the source has no direction to normalise, so the push goes straight up.
    direction = length > 1e-6f ? direction / length : engine::Vector3(0, 1, 0);
    addForce(direction * strength, mode);
}

void Rigidbody::movePosition(const engine::Vector3& p) {
    transform().setPosition(p);
    // A kinematic body is left for the system's fixed step to move from the transform; any other
    // body jumps at once and keeps its velocity.
    if (btRigidBody* b = body(); b && !b->isKinematicObject()) {
        btTransform x = b->getWorldTransform();
        x.setOrigin(toBt(transform().position()));
        b->setWorldTransform(x);
        // Bullet interpolates poses from this second transform, so it has to jump along with the
        // first.
        b->setInterpolationWorldTransform(x);
        b->activate(true);
        entry_->pose.position = transform().position();
    }
}

void Rigidbody::moveRotation(const engine::Quaternion& q) {
    transform().setRotation(q);
    if (btRigidBody* b = body(); b && !b->isKinematicObject()) {
        // Starts from the body's current transform so that its origin survives the change of
        // rotation.
        btTransform x = b->getWorldTransform();
        x.setRotation(toBt(transform().rotation()));
        b->setWorldTransform(x);
        b->setInterpolationWorldTransform(x);
        b->activate(true);
        entry_->pose.rotation = transform().rotation();
    }
}

void Rigidbody::sleep() {
    if (btRigidBody* b = pushable(body())) {
        // Velocities are cleared first, so a later wake-up does not resume the old motion.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::wakeUp() {
    if (btRigidBody* b = pushable(body())) b->activate(true);
}

bool Rigidbody::isSleeping() const {
    btRigidBody* b = body();
    // False without a body, and for static or kinematic ones, which never count as sleeping here.
    return b && !b->isStaticOrKinematicObject() && !b->isActive();
}

void Rigidbody::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::find()) system->addBody(*this);
}

void Rigidbody::onDisable() {
    // Leaves the system that was joined, not whichever is current, and only if it still exists.
    if (PhysicsSystem::alive(system_)) system_->removeBody(*this);
}

void Rigidbody::onDestroy() {
    if (PhysicsSystem::alive(system_)) system_->removeBody(*this);
}

} // namespace physics
