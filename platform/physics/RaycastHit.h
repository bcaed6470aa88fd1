#pragma once

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace physics {

class Collider;
class Rigidbody;

// What a ray or sweep struck. The pointers are valid until objects are destroyed (end of frame).
struct RaycastHit {
    Collider* collider = nullptr;
    engine::GameObject* gameObject = nullptr;
    engine::Vector3 point{0, 0, 0};
    engine::Vector3 normal{0, 1, 0};
    float distance = 0;

    engine::Transform* transform() const;
    Rigidbody* rigidbody() const;
    explicit operator bool() const { return collider != nullptr; }
};

} // namespace physics
