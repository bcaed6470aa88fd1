#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Subsystem.h"
#include "platform/physics/Physics.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace physics {

class CharacterMover;
class Collider;
class HingeJoint;
class Rigidbody;
namespace detail {
struct BulletWorld;
struct BodyEntry;
struct ColliderEntry;
struct JointEntry;
class ContactTracker;
} // namespace detail

// The physics world of an engine: every enabled collider, body and joint of every loaded scene.
// Each fixed step it moves kinematic and static objects that were moved through their transforms,
// steps the simulation, writes dynamic bodies' poses back to their transforms, and sends trigger
// and collision callbacks to the behaviours on both objects (and on the attached body's object).
// Objects of a scene that unloads leave the world with it.
class PhysicsSystem : public engine::Subsystem {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;

    // The current engine's physics system, or null when none is installed.
    static PhysicsSystem* find();

    void fixedStep(float fixedDelta) override;
    void sceneUnloading(engine::Scene& scene) override;

    engine::Vector3 gravity() const;
    void setGravity(const engine::Vector3& gravity);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void setQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    // Counts, for tests and tools.
    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return bodies_.size(); }

    // Queries (see Physics).
    bool raycast(const engine::Vector3& origin, const engine::Vector3& direction, RaycastHit& hit,
                 float maxDistance, int layerMask, QueryTriggers triggers);
    std::vector<RaycastHit> raycastAll(const engine::Vector3& origin, const engine::Vector3& direction,
                                       float maxDistance, int layerMask, QueryTriggers triggers);
    bool sphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                    RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers);
    std::vector<Collider*> overlapSphere(const engine::Vector3& position, float radius, int layerMask,
                                         QueryTriggers triggers);

    // Component use.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addJoint(HingeJoint& joint);
    void removeJoint(HingeJoint& joint);
    // After a character mover moved itself: its object is now at the new place.
    void moverMoved(CharacterMover& mover);
    detail::BulletWorld& bullet() { return *bullet_; }
    // Whether a system is still alive (components keep the one they joined).
    static bool alive(const PhysicsSystem* system);
    // The collider of a Bullet object (a body's compound resolves through the child index).
    Collider* colliderOf(const void* collisionObject, int childIndex) const;
    float fixedDelta() const { return fixedDelta_; }

private:
    void attachCollider(detail::ColliderEntry& entry);
    void detachCollider(detail::ColliderEntry& entry);
    void rebuildBody(detail::BodyEntry& body);
    void destroyBodyObject(detail::BodyEntry& body);
    void buildJoint(detail::JointEntry& joint);
    void teardownJoint(detail::JointEntry& joint);
    void teardownJointsOf(detail::BodyEntry& body);
    Rigidbody* findBodyFor(const Collider& collider) const;
    void syncBeforeStep();
    void writeBackAfterStep();
    void checkJointBreaks();
    bool queryAccepts(const Collider* collider, int layerMask, QueryTriggers triggers) const;

    std::unique_ptr<detail::BulletWorld> bullet_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::vector<std::unique_ptr<detail::ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<detail::BodyEntry>> bodies_;
    std::vector<std::unique_ptr<detail::JointEntry>> joints_;
    bool queriesHitTriggers_ = true;
    float fixedDelta_ = 0.02f;
};

// Adds a physics system to an engine and returns it.
PhysicsSystem& install(engine::Engine& engine);

} // namespace physics
