#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/Constraints.h"
#include "platform/physics/ForceMode.h"

class btRigidBody;

namespace physics {

class PhysicsSystem;
namespace detail {
struct BodyEntry;
}

// Makes its object (and the colliders on it and its children) a moving body. A dynamic body is moved
// by the simulation, which writes its pose to the transform after every fixed step; a kinematic
// body is moved by game code through its transform (or movePosition/moveRotation) and pushes
// dynamic bodies without being pushed back.
//
// The fields may be changed at run time; the change takes effect at the next fixed step. Pushes and
// velocity changes while the body is disabled (not in the world) are ignored.
class Rigidbody : public engine::Behaviour {
public:
    float mass = 1.0f;
    // Linear and angular damping per second; 0 is none.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;

    engine::Vector3 velocity() const;
    void setVelocity(const engine::Vector3& velocity);
    // Radians per second about each world axis.
    engine::Vector3 angularVelocity() const;
    void setAngularVelocity(const engine::Vector3& angularVelocity);
    // World-space position of the centre of mass (the object's origin).
    engine::Vector3 position() const;
    engine::Quaternion rotation() const;

    // Pushes in world axes, or in the body's own axes for the relative forms. Forces and
    // accelerations add up until the next fixed step; impulses and velocity changes act at once.
    // Kinematic bodies ignore them.
    void addForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const engine::Vector3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const engine::Vector3& torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const engine::Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push at a world point, which also turns the body.
    void addForceAtPosition(const engine::Vector3& force, const engine::Vector3& position,
                            ForceMode mode = ForceMode::Force);
    // A blast at `position`: pushes the body away from it with `force` falling off linearly to 0 at
    // `radius` (measured to the body's bounds; a radius of 0 means no fall-off), the blast point
    // taken `upwardsModifier` below `position` so bodies are thrown upwards.
    void addExplosionForce(float force, const engine::Vector3& position, float radius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

    // Moves the body to a pose: a kinematic body sweeps there during the next step (pushing what is in
    // the way), a dynamic one is placed there.
    void movePosition(const engine::Vector3& position);
    void moveRotation(const engine::Quaternion& rotation);

    void sleep();
    void wakeUp();
    bool isSleeping() const;
    // Whether the body is in the physics world (enabled on an active object).
    bool inWorld() const { return entry_ != nullptr; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<Rigidbody>& t) {
        t.field("mass", &Rigidbody::mass)
            .field("drag", &Rigidbody::drag)
            .field("angularDrag", &Rigidbody::angularDrag)
            .field("useGravity", &Rigidbody::useGravity)
            .field("isKinematic", &Rigidbody::isKinematic)
            .field("constraints", &Rigidbody::constraints)
            .method("WakeUp", &Rigidbody::wakeUp)
            .method("Sleep", &Rigidbody::sleep);
    }

private:
    friend class PhysicsSystem;
    btRigidBody* body() const;
    detail::BodyEntry* entry_ = nullptr;
    PhysicsSystem* system_ = nullptr;
};

} // namespace physics
