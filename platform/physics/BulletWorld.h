#pragma once

// Bullet-side state of the physics world. Included only by the physics library's own sources.

#include "platform/engine/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Constraints.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace physics {
class HingeJoint;
class Rigidbody;
} // namespace physics

namespace physics::detail {

inline btVector3 toBt(const engine::Vector3& v) {
    return {v.x, v.y, v.z};
}
inline engine::Vector3 toGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(const engine::Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline engine::Quaternion toGlm(const btQuaternion& q) {
    return engine::Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform toBt(const engine::Vector3& p, const engine::Quaternion& q) {
    return btTransform(toBt(q), toBt(p));
}

// Broadphase groups: static geometry only meets things that move, so the thousands of static
// pieces of a level never pair with each other.
enum Group : int {
    StaticGroup = 1 << 0,
    DynamicGroup = 1 << 1,
    KinematicGroup = 1 << 2,
    AllGroups = -1,
};

struct BodyEntry;
struct ColliderEntry;

// What a Bullet object's user pointer points at: a single collider, or a body whose compound
// children are colliders.
struct ObjectOwner {
    ColliderEntry* collider = nullptr;
    BodyEntry* body = nullptr;
};

struct Pose {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    bool operator==(const Pose&) const = default;
};

struct ColliderEntry {
    Collider* collider = nullptr;
    std::size_t index = 0; // in PhysicsSystem::colliders_
    // The body whose compound holds this collider's shape, or null when it has its own object.
    BodyEntry* body = nullptr;
    int childIndex = -1;
    // A trigger on a body has its own object that follows the collider around.
    BodyEntry* follows = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
    ObjectOwner owner;
    // World pose last written (own object) or pose relative to the body (compound child).
    Pose pose;
    Collider::ShapeKey key{};
    engine::Vector3 center{0, 0, 0};
    // The parent the collider's object had when it joined; a new parent may mean a new body.
    const engine::Transform* parent = nullptr;
    const engine::Transform* transform = nullptr;
    // For an object at the root: the local values its world pose was last taken from, so an unmoved
    // object costs three comparisons a step.
    Pose local;
    bool localKnown = false;
    bool trigger = false;
    bool isStatic = false;
    // The data could not make a shape; reported once, retried when the data changes.
    bool invalid = false;
    bool poseWarned = false;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::size_t index = 0; // in PhysicsSystem::bodies_
    // Null when the body is a single convex shape at its origin (that shape is then used directly).
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder; // for a body without solid colliders
    std::unique_ptr<btRigidBody> body;
    ObjectOwner owner;
    // Solid colliders moving with the body, and the ones that made a shape by compound child index.
    std::vector<ColliderEntry*> children;
    std::vector<ColliderEntry*> shapes;
    Pose pose;
    // Field values the Bullet body was built or last updated with.
    float mass = 0, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false;
    Constraints constraints = Constraints::None;
    bool poseWarned = false;
    bool isDynamic() const { return !isKinematic; }
};

struct JointEntry {
    HingeJoint* joint = nullptr;
    std::unique_ptr<btHingeConstraint> constraint;
    BodyEntry* a = nullptr;
    BodyEntry* b = nullptr;
    // The field values the constraint was made from; a change remakes it.
    engine::Vector3 anchor{0, 0, 0}, axis{1, 0, 0};
    engine::ObjectRegistry::Handle connected;
    float breakForce = 0;
    bool warned = false;
};

struct BulletWorld {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btVector3 gravity{0, -9.81f, 0};
};

} // namespace physics::detail
