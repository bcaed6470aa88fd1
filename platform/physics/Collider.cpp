/*
 * Ties a collider component to the physics system: enabling hands it over, disabling or destroying
 * takes it out again. While it is in the world, entry_ points at the system's record of it, and
 * attachedRigidbody() and bounds() answer from that record. Without an entry they fall back to the
 * object hierarchy and the shape's own triangles.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

namespace physics {

Rigidbody* Collider::attachedRigidbody() const {
    if (entry_) {
        if (entry_->body) return entry_->body->rigidbody;
        if (entry_->follows) return entry_->follows->rigidbody;
        return nullptr;
    }
    if (isMover()) return nullptr;
    // The walk starts at the collider's own object, so a body there wins over one on an ancestor;
    // disabled bodies are passed over.
    for (const engine::Transform* t = &transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
            if (rb->enabled()) return rb;
    return nullptr;
}

engine::Vector3 Collider::worldCenter() const {
    return transform().transformPoint(center);
}

Bounds Collider::bounds() const {
    if (entry_) {
        btVector3 min, max;
        if (entry_->object) {
            entry_->object->getCollisionShape()->getAabb(entry_->object->getWorldTransform(), min, max);
            return Bounds::fromMinMax(detail::toGlm(min), detail::toGlm(max));
        }
        if (entry_->body && entry_->body->body && entry_->shape && entry_->childIndex >= 0) {
            const auto& compound = entry_->body->compound;
            // A body with a single shape may have no compound; the shape then sits directly at the
            // body's transform.
            btTransform child =
                compound ? compound->getChildTransform(entry_->childIndex) : btTransform::getIdentity();
            entry_->shape->getAabb(entry_->body->body->getWorldTransform() * child, min, max);
            return Bounds::fromMinMax(detail::toGlm(min), detail::toGlm(max));
        }
    }
    // Not in the world: measure the surface.
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    appendTriangles(vertices, indices);
    if (vertices.empty()) return Bounds{worldCenter(), engine::Vector3(0)};
    // Starts from a real vertex, since a box started at the origin would always include the
    // origin.
    Bounds b{vertices.front(), engine::Vector3(0)};
    for (const auto& v : vertices)
        b.encapsulate(v);
    return b;
}

PhysicsSystem* Collider::joinedSystem() const {
    return PhysicsSystem::alive(system_) ? system_ : nullptr;
}

void Collider::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::find()) system->addCollider(*this);
}

void Collider::onDisable() {
    // The system may be gone before the collider, so alive() is asked before the pointer is
    // followed.
    if (PhysicsSystem::alive(system_)) system_->removeCollider(*this);
}

void Collider::onDestroy() {
    if (PhysicsSystem::alive(system_)) system_->removeCollider(*this);
}

} // namespace physics
