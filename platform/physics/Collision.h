#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace physics {

class Collider;
class Rigidbody;

// One point where two colliders touch, seen from the receiving side.
struct ContactPoint {
    engine::Vector3 point{0, 0, 0};
    // Points from the other collider toward this one.
    engine::Vector3 normal{0, 1, 0};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    // Negative when the colliders overlap.
    float separation = 0;
};

// A contact between two colliders, handed to onCollisionEnter/Stay/Exit of the behaviours on each
// side, describing the *other* side. The pointers are valid for the duration of the callback.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    engine::GameObject* gameObject = nullptr;
    engine::Transform* transform = nullptr;
    // Empty on exit.
    std::vector<ContactPoint> contacts;
    // Velocity of the other side relative to this one.
    engine::Vector3 relativeVelocity{0, 0, 0};
    // Total impulse the solver applied between the two in the last step.
    engine::Vector3 impulse{0, 0, 0};
};

} // namespace physics
