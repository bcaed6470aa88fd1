#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/Bounds.h"

#include <array>
#include <vector>

class btCollisionShape;

namespace physics {

class PhysicsSystem;
class Rigidbody;
namespace detail {
struct ColliderEntry;
}

// A shape on a game object that other shapes touch, rays hit and triggers sense. Without a body it
// is static level geometry; with a Rigidbody on its object or an ancestor it moves with that body.
// Enabling puts it in the physics world, disabling or destroying takes it out (the colliders it was
// touching get their exit callbacks).
//
// Fields may be changed at run time; the change takes effect at the next fixed step.
class Collider : public engine::Behaviour {
public:
    // A trigger senses overlaps (onTriggerEnter/Stay/Exit) and is not solid.
    bool isTrigger = false;
    // Centre of the shape in the object's local space.
    engine::Vector3 center{0, 0, 0};

    // The body this collider moves with (on its object or the nearest ancestor), or null.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape.
    Bounds bounds() const;
    // Appends the shape's surface as world-space triangles (three indices each, into `vertices`).
    virtual void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<Collider>& t) {
        t.field("isTrigger", &Collider::isTrigger).field("center", &Collider::center);
    }

    // Physics-system use. The shape at the object's scale (null when the data cannot make one); the
    // parameters whose change means the shape must be rebuilt.
    static constexpr int shapeKeySize = 8;
    using ShapeKey = std::array<float, shapeKeySize>;
    virtual btCollisionShape* createShape(const engine::Vector3& scale) const = 0;
    virtual ShapeKey shapeKey() const = 0;
    // A character mover is moved by its owner, never by a body.
    virtual bool isMover() const { return false; }
    // The shape's centre in world space.
    engine::Vector3 worldCenter() const;
    // Whether the collider has joined the physics world (enabled on an active object).
    bool inWorld() const { return entry_ != nullptr; }

protected:
    Collider() = default;
    // The system this collider joined, while both live.
    PhysicsSystem* joinedSystem() const;
    detail::ColliderEntry* entry() const { return entry_; }

private:
    friend class PhysicsSystem;
    detail::ColliderEntry* entry_ = nullptr;
    PhysicsSystem* system_ = nullptr;
};

} // namespace physics
