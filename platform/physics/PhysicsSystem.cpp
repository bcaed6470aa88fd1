/*
 * Keeps a Bullet world matched to the engine's colliders, rigidbodies and hinge joints. Each
 * registered component has an entry that holds its Bullet data and the values last seen; a fixed
 * step compares these with the live components, pushes the differences into Bullet, simulates,
 * writes dynamic poses back, then handles broken joints and contacts. A non-trigger collider below
 * a registered body becomes part of that body's shape, while other colliders, movers included, get
 * an object of their own. Bullet keeps raw pointers, so constraints, objects and shapes must leave
 * the world, in that order, before they are freed.
 */
#include "platform/physics/PhysicsSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

namespace physics {

using namespace detail;

namespace {

// Addresses of the systems that exist right now, entered by the constructor and taken out by the
// destructor. alive() compares against them, so it can judge a pointer without dereferencing it.
std::vector<const PhysicsSystem*>& liveSystems() {
    static std::vector<const PhysicsSystem*> systems;
    return systems;
}

// Where a collider's own Bullet object sits: its centre, its object's rotation (a mover stays
// upright) and scale.
Pose colliderPose(const Collider& c) {
    const engine::Transform& t = c.transform();
    engine::Quaternion rotation = c.isMover() ? engine::Quaternion(1, 0, 0, 0) : t.rotation();
    return {t.transformPoint(c.center), rotation, t.lossyScale()};
}

// Both infinity and NaN fail. Scale counts as well, because shapes are built from it.
bool finitePose(const Pose& p) {
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(p.position[k]) || !std::isfinite(p.scale[k])) return false;
    for (int k = 0; k < 4; ++k)
        if (!std::isfinite(p.rotation[k])) return false;
    return true;
}

// An object placed at a position that is not a number stays where it was (or at the origin); Bullet's
// broadphase cannot hold it.
Pose usablePose(const Pose& wanted, const Pose& fallback, const engine::Component& c) {
    // Used where an object is being built and some pose is needed; for later moves acceptPose()
    // simply leaves the old one in place.
    if (finitePose(wanted)) return wanted;
    engine::Log::logWarning(
        "physics: '" + c.gameObject().path() +
        "' has a position, rotation or scale that is not a finite number; it is not moved");
    // The fallback is tested too; if it is no better, the default pose is used.
    return finitePose(fallback) ? fallback : Pose{};
}

// Whether a moved object can go where it was put; warns once until it is fine again.
bool acceptPose(const Pose& wanted, const engine::Component& c, bool& warned) {
    if (finitePose(wanted)) {
        // Cleared by a good pose, so the next bad one is reported again while a run of bad steps
        // logs just once.
        warned = false;
        return true;
    }
    if (!warned)
        engine::Log::logWarning("physics: '" + c.gameObject().path() +
                                "' was moved to a position or rotation that is not a finite number; it stays "
                                "where it was in the physics world");
    warned = true;
    return false;
}

// Undoes the body's position and rotation but keeps the world scale, because Bullet's body
// transform has no scale and the shape has to carry it. With an unrotated body at (5, 0, 0), a
// collider at (5, 1, 0) with scale 2 gives position (0, 1, 0) and scale 2.
Pose relativePose(const Collider& c, const Pose& body) {
    Pose world = colliderPose(c);
    engine::Quaternion inverse = glm::inverse(body.rotation);
    return {inverse * (world.position - body.position), glm::normalize(inverse * world.rotation),
            world.scale};
}

// Bullet damps by (1 - d)^dt; the drag fields mean v /= (1 + drag * dt) per step.
float dampingFor(float drag, float dt) {
    // Written as `!(x > 0)` so that NaN also ends up as no damping.
    if (!(drag > 0) || !(dt > 0)) return 0;
    float keep = 1.0f / (1.0f + drag * dt);
    // Drag 1 at a step of 0.02 keeps 1 / 1.02, about 0.980, per step. Over the 50 steps of a
    // second that is about 0.37, so the damping is about 0.63, and Bullet's (1 - 0.63)^0.02 gives
    // back 0.980 per step.
    return std::clamp(1.0f - std::pow(keep, 1.0f / dt), 0.0f, 1.0f);
}

// Bullet multiplies motion by these factors, so 0 freezes an axis and 1 leaves it free.
btVector3 freeAxes(Constraints c, Constraints x, Constraints y, Constraints z) {
    return btVector3(any(c & x) ? 0 : 1, any(c & y) ? 0 : 1, any(c & z) ? 0 : 1);
}

// Wakes the sleeping bodies whose bounds touch a box, so nothing hangs in the air when what it
// rested on goes away or moves.
void wakeAround(BulletWorld& bullet, const btVector3& min, const btVector3& max) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // upcast() gives null for plain collision objects such as static geometry and
            // triggers, and kinematic bodies do not need waking.
            if (btRigidBody* rb = btRigidBody::upcast(object); rb && !rb->isStaticOrKinematicObject())
                rb->activate(true);
            return true;
        }
    } waker;
    // A resting body can sit a hair above its support; the margin makes sure its bounds still meet
    // the box.
    btVector3 margin(0.05f, 0.05f, 0.05f);
    bullet.broadphase.aabbTest(min - margin, max + margin, waker);
}

// Uses the object's transform as it is now. Something that moves therefore needs one call before
// the move and one after it, to reach the bodies at both places.
void wakeAround(BulletWorld& bullet, btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    wakeAround(bullet, min, max);
}

// Removes in constant time by moving the last entry into the gap, so the order is not kept. Taking
// entry 1 out of four puts entry 3 in slot 1 and sets its index to 1. The index is copied first
// because the move frees `entry`; callers must not use it afterwards.
template <class T> void swapRemove(std::vector<std::unique_ptr<T>>& list, T& entry) {
    std::size_t i = entry.index;
    if (i + 1 != list.size()) {
        list[i] = std::move(list.back());
        list[i]->index = i;
    }
    list.pop_back();
}

} // namespace

PhysicsSystem::PhysicsSystem()
    : bullet_(std::make_unique<BulletWorld>()), contacts_(std::make_unique<ContactTracker>(*this)) {
    bullet_->world.setGravity(bullet_->gravity);
    // Static geometry keeps its bounds until it is moved.
    bullet_->world.setForceUpdateAllAabbs(false);
    liveSystems().push_back(this);
}

PhysicsSystem::~PhysicsSystem() {
    auto& live = liveSystems();
    // Done first, so alive() and find() no longer give out this system while it is being taken
    // apart.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    btDiscreteDynamicsWorld& world = bullet_->world;
    for (auto& j : joints_) {
        if (j->constraint) world.removeConstraint(j->constraint.get());
        // Components can outlive the system. With both pointers cleared, a later remove call on
        // them finds no entry.
        j->joint->entry_ = nullptr;
        j->joint->system_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->body) world.removeRigidBody(b->body.get());
        b->rigidbody->entry_ = nullptr;
        b->rigidbody->system_ = nullptr;
    }
    for (auto& c : colliders_) {
        if (c->object) world.removeCollisionObject(c->object.get());
        c->collider->entry_ = nullptr;
        c->collider->system_ = nullptr;
    }
    // Users go before what they use: constraints refer to bodies, and bodies refer to the shapes
    // owned by the collider entries.
    joints_.clear();
    bodies_.clear();
    colliders_.clear();
}

PhysicsSystem* PhysicsSystem::find() {
    if (!engine::Engine::exists()) return nullptr;
    PhysicsSystem* s = engine::Engine::current().subsystem<PhysicsSystem>();
    // The engine's pointer is checked against the live list, so one to a system already in
    // destruction comes back as null.
    return alive(s) ? s : nullptr;
}

bool PhysicsSystem::alive(const PhysicsSystem* system) {
    if (!system) return false;
    auto& live = liveSystems();
    return std::find(live.begin(), live.end(), system) != live.end();
}

PhysicsSystem& install(engine::Engine& engine) {
    // A second install returns the system already there, keeping its world and everything
    // registered in it.
    if (auto* existing = engine.subsystem<PhysicsSystem>()) return *existing;
    return engine.addSubsystem<PhysicsSystem>();
}

engine::Vector3 PhysicsSystem::gravity() const {
    return toGlm(bullet_->gravity);
}

void PhysicsSystem::setGravity(const engine::Vector3& gravity) {
    bullet_->gravity = toBt(gravity);
    bullet_->world.setGravity(bullet_->gravity);
    // Bodies are flagged to ignore the world's gravity (see rebuildBody), so each has to be told.
    // They are woken as well, since a sleeping body would not react to the new pull.
    for (auto& b : bodies_)
        if (b->body) {
            b->body->setGravity(b->useGravity && !b->isKinematic ? bullet_->gravity : btVector3(0, 0, 0));
            b->body->activate(true);
        }
}

Collider* PhysicsSystem::colliderOf(const void* collisionObject, int childIndex) const {
    auto* object = static_cast<const btCollisionObject*>(collisionObject);
    auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
    if (!owner) return nullptr;
    // The collider has a Bullet object of its own, so the child index does not matter here.
    if (owner->collider) return owner->collider->collider;
    if (owner->body) {
        const auto& shapes = owner->body->shapes;
        // A body made of one shape has no compound to number its children.
        if (!owner->body->compound) return shapes.empty() ? nullptr : shapes.front()->collider;
        // The index counts the shapes that went into the compound, not the body's children. If the
        // second of three children produced no shape, index 1 means the third child.
        if (childIndex >= 0 && childIndex < static_cast<int>(shapes.size()))
            return shapes[childIndex]->collider;
    }
    return nullptr;
}

// Walks up from the collider's own object, so the nearest body wins. A Rigidbody without an entry
// is not registered and is passed over, which lets a body further up take the collider.
Rigidbody* PhysicsSystem::findBodyFor(const Collider& collider) const {
    for (const engine::Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject().getComponents<Rigidbody>())
            if (rb->entry_) return rb;
    return nullptr;
}

// ---- colliders

void PhysicsSystem::addCollider(Collider& collider) {
    if (collider.entry_) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    entry->index = colliders_.size();
    entry->owner.collider = entry.get();
    // Linked and listed before attaching, because attachCollider() may rebuild a body. The entry
    // stays listed even if no shape can be made, so syncBeforeStep() can try again when the shape
    // data changes.
    collider.entry_ = entry.get();
    collider.system_ = this;
    colliders_.push_back(std::move(entry));
    attachCollider(*collider.entry_);
}

void PhysicsSystem::removeCollider(Collider& collider) {
    ColliderEntry* entry = collider.entry_;
    if (!entry) return;
    detachCollider(*entry);
    collider.entry_ = nullptr;
    collider.system_ = nullptr;
    // Frees the entry, so it has to come after the detach and after the component's pointers are
    // cleared.
    swapRemove(colliders_, *entry);
    // Last, as it calls game code.
    contacts_->colliderRemoved(collider);
}

// Gives the collider one of three homes: a solid one below a body becomes part of that body, a
// trigger below a body or a mover gets a kinematic object, and anything else gets a static one.
// The entry must be detached when this is called.
void PhysicsSystem::attachCollider(ColliderEntry& e) {
    Collider& c = *e.collider;
    // These copies are what syncBeforeStep() compares with the live collider to notice a change.
    e.key = c.shapeKey();
    e.center = c.center;
    e.trigger = c.isTrigger;
    e.parent = c.transform().parent();
    e.transform = &c.transform();
    e.localKnown = false;
    Rigidbody* rb = c.isMover() ? nullptr : findBodyFor(c);
    BodyEntry* body = rb ? rb->entry_ : nullptr;
    if (body && !e.trigger) {
        e.body = body;
        body->children.push_back(&e);
        // The rebuild makes the shapes of all the body's children, this one included, so nothing
        // is created here.
        rebuildBody(*body);
        return;
    }
    Pose pose = usablePose(colliderPose(c), Pose{}, c);
    e.pose = pose;
    e.shape.reset(c.createShape(pose.scale));
    // Without a shape the collider stays registered but has no object in the world.
    e.invalid = !e.shape;
    if (!e.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(e.shape.get());
    object->setWorldTransform(toBt(pose.position, pose.rotation));
    // The way back from a Bullet object to its collider, read by colliderOf(). It points into the
    // heap-allocated entry, whose address does not change when the list is reordered.
    object->setUserPointer(&e.owner);
    object->setFriction(0.6f);
    int flags = object->getCollisionFlags();
    // Overlaps are still detected, but nothing is pushed.
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    int group, mask;
    if (body || c.isMover()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Kept from sleeping, since the world refreshes bounds only for active objects and this
        // one is expected to move.
        object->setActivationState(DISABLE_DEACTIVATION);
        group = KinematicGroup;
        mask = AllGroups;
        // Lets removeBody() find the triggers that hang on a body without being part of its shape.
        // It is null for a mover, for which no body is looked up.
        e.follows = body;
        e.isStatic = false;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // Not "active", so Bullet leaves its bounds alone until we move it.
        object->setActivationState(ISLAND_SLEEPING);
        group = StaticGroup;
        // Static objects leave out their own group, so pairs that can never move against each
        // other cost nothing.
        mask = DynamicGroup | KinematicGroup;
        e.isStatic = true;
    }
    object->setCollisionFlags(flags);
    bullet_->world.addCollisionObject(object.get(), group, mask);
    wakeAround(*bullet_, *object);
    // Moving the unique_ptr does not move the object, so the pointer the world was given above
    // stays valid.
    e.object = std::move(object);
}

void PhysicsSystem::detachCollider(ColliderEntry& e) {
    if (BodyEntry* body = e.body) {
        auto& children = body->children;
        // Must happen before the rebuild, which would otherwise make a new shape for this
        // collider.
        children.erase(std::remove(children.begin(), children.end(), &e), children.end());
        e.body = nullptr;
        e.childIndex = -1;
        rebuildBody(*body);
    } else if (e.object) {
        // Needs the object's shape and transform, so it runs before the object is removed.
        wakeAround(*bullet_, *e.object);
        bullet_->world.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    // The shape goes last: until here an old compound or collision object could still point at it.
    e.shape.reset();
    e.follows = nullptr;
}

// ---- bodies

void PhysicsSystem::addBody(Rigidbody& rb) {
    if (rb.entry_) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rb;
    entry->index = bodies_.size();
    entry->owner.body = entry.get();
    BodyEntry& body = *entry;
    // Set before findBodyFor() runs below, as that accepts only bodies with an entry.
    rb.entry_ = entry.get();
    rb.system_ = this;
    bodies_.push_back(std::move(entry));
    // Colliders below that now move with this body instead of being static (or another body's).
    std::vector<ColliderEntry*> moving;
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>(true))
        if (c->entry_ && !c->isMover() && findBodyFor(*c) == &rb) moving.push_back(c->entry_);
    // All are detached before any is attached. Those that belonged to another body make that body
    // rebuild without them.
    for (ColliderEntry* e : moving)
        detachCollider(*e);
    // Solid colliders are linked by hand and share the single rebuild at the end; attachCollider()
    // would rebuild the body once for each of them. Triggers never enter the body's shape, so they
    // take the normal way.
    for (ColliderEntry* e : moving)
        if (e->collider->isTrigger) {
            attachCollider(*e);
        } else {
            e->key = e->collider->shapeKey();
            e->center = e->collider->center;
            e->parent = e->collider->transform().parent();
            e->transform = &e->collider->transform();
            e->trigger = false;
            e->body = &body;
            body.children.push_back(e);
        }
    rebuildBody(body);
}

void PhysicsSystem::removeBody(Rigidbody& rb) {
    BodyEntry* body = rb.entry_;
    if (!body) return;
    std::vector<ColliderEntry*> affected;
    // Gathered first, because the links that identify them are cut below.
    for (auto& e : colliders_)
        if (e->body == body || e->follows == body) affected.push_back(e.get());
    for (ColliderEntry* e : affected) {
        // Only the link is cut for solid colliders; detachCollider() would rebuild the body that
        // is about to go.
        if (e->body == body) {
            e->body = nullptr;
            e->childIndex = -1;
        } else {
            detachCollider(*e);
        }
    }
    body->children.clear();
    // Constraints refer to the Bullet body, so they leave the world before it does.
    teardownJointsOf(*body);
    destroyBodyObject(*body);
    for (ColliderEntry* e : affected)
        e->shape.reset();
    // With the entry cleared, findBodyFor() skips this body when the colliders are attached again
    // below.
    rb.entry_ = nullptr;
    rb.system_ = nullptr;
    swapRemove(bodies_, *body);
    // What stays enabled becomes static again, or joins a body further up.
    for (ColliderEntry* e : affected)
        attachCollider(*e);
}

// Takes the body out of the world and frees it, then the shapes it alone used. Child shapes stay
// with their collider entries, and `shapes` only lists them. Joints have to be torn down by the
// caller beforehand.
void PhysicsSystem::destroyBodyObject(BodyEntry& b) {
    if (b.body) {
        wakeAround(*bullet_, *b.body);
        bullet_->world.removeRigidBody(b.body.get());
        b.body.reset();
    }
    b.compound.reset();
    b.placeholder.reset();
    b.shapes.clear();
}

namespace {

// Carries over the settings that can change without a new Bullet body and remembers them for the
// comparison in syncBeforeStep(). Needs b.body and b.isKinematic to be up to date.
void applyBodySettings(BodyEntry& b, const btVector3& gravity, float dt) {
    Rigidbody& rb = *b.rigidbody;
    b.useGravity = rb.useGravity;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.constraints = rb.constraints;
    btRigidBody& body = *b.body;
    body.setGravity(b.useGravity && !b.isKinematic ? gravity : btVector3(0, 0, 0));
    body.setLinearFactor(freeAxes(b.constraints, Constraints::FreezePositionX, Constraints::FreezePositionY,
                                  Constraints::FreezePositionZ));
    body.setAngularFactor(freeAxes(b.constraints, Constraints::FreezeRotationX, Constraints::FreezeRotationY,
                                   Constraints::FreezeRotationZ));
    body.setDamping(dampingFor(b.drag, dt), dampingFor(b.angularDrag, dt));
    // A sleeping body would not notice that its gravity changed or that an axis was freed.
    if (!b.isKinematic) body.activate(true);
}

} // namespace

// Builds the Bullet body anew from the component and the linked colliders, for changes that cannot
// be made in place: the set of shapes, the mass, the scale or being kinematic. The pose comes from
// the transform; velocity is carried over only from dynamic to dynamic.
void PhysicsSystem::rebuildBody(BodyEntry& b) {
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    // Read before b.isKinematic takes the component's new value below.
    bool wasDynamic = b.body && !b.isKinematic;
    if (b.body) {
        linear = b.body->getLinearVelocity();
        angular = b.body->getAngularVelocity();
    }
    teardownJointsOf(b);
    destroyBodyObject(b);

    Rigidbody& rb = *b.rigidbody;
    const engine::Transform& t = rb.transform();
    // The pose of the previous build serves as the fallback if the transform is not finite.
    b.pose = usablePose({t.position(), t.rotation(), t.lossyScale()}, b.pose, rb);
    b.isKinematic = rb.isKinematic;
    b.mass = rb.mass;

    btCollisionShape* shape = nullptr;
    for (ColliderEntry* child : b.children) {
        // The old compound is already gone, so nothing points at this shape any more.
        child->shape.reset();
        child->childIndex = -1;
        Pose rel = relativePose(*child->collider, b.pose);
        child->pose = rel;
        auto* made = child->collider->createShape(rel.scale);
        child->invalid = !made;
        if (!made) continue;
        // Bullet cannot move a triangle mesh dynamically, but a kinematic body may carry one.
        if (made->isNonMoving() && !b.isKinematic) {
            engine::Log::logWarning("physics: the mesh collider on '" + child->collider->gameObject().path() +
                                    "' cannot move with a non-kinematic body; it is left out");
            delete made;
            continue;
        }
        child->shape.reset(made);
        // Made when the first usable shape turns up. It holds plain pointers; the shapes belong to
        // the collider entries.
        if (!b.compound)
            b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        // Both lists grow together, so this is also the child's number in the compound.
        child->childIndex = static_cast<int>(b.shapes.size());
        b.compound->addChildShape(toBt(rel.position, rel.rotation), made);
        b.shapes.push_back(child);
    }
    bool solid = !b.shapes.empty();
    ColliderEntry* only = b.shapes.size() == 1 ? b.shapes.front() : nullptr;
    // The direct way needs a collider on the body's own object, as syncBeforeStep() moves those on
    // child objects through the compound. |w| close to 1 means no rotation; the absolute value is
    // taken because q and -q are the same rotation.
    if (only && &only->collider->gameObject() == &rb.gameObject() &&
        glm::length(only->pose.position) < 1e-6f &&
        std::abs(std::abs(only->pose.rotation.w) - 1.0f) < 1e-6f && only->shape->isConvex()) {
        // One convex shape at the body's origin goes in as it is: Bullet can only sweep convex shapes
        // (see the continuous collision below) and skips the compound's work.
        b.compound.reset();
        shape = only->shape.get();
    } else if (solid) {
        shape = b.compound.get();
    } else {
        // A body without solid colliders still integrates; it just touches nothing.
        b.placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b.placeholder.get();
    }
    // Bullet treats mass 0 as immovable, which suits a kinematic body; a dynamic one is kept just
    // above it.
    float mass = b.isKinematic ? 0.0f : std::max(rb.mass, 1e-4f);
    if (!b.isKinematic && !(rb.mass > 0))
        engine::Log::logWarning("physics: Rigidbody on '" + rb.gameObject().path() +
                                "' has a mass of 0 or less; using a tiny mass");
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    // No motion state is passed, so poses are read from and written to the body directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = toBt(b.pose.position, b.pose.rotation);
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    b.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *b.body;
    body.setUserPointer(&b.owner);
    // Keeps the world from overwriting the gravity set for this body, both when it is added and in
    // world.setGravity(). Without it, useGravity = false would have no effect.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    int flags = body.getCollisionFlags();
    if (b.isKinematic) {
        // Bullet marks a body of mass 0 as static; that flag is replaced so it counts as moving
        // and can push others.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setActivationState(DISABLE_DEACTIVATION);
    }
    // The placeholder sphere exists only because Bullet needs a shape; it must not push anything.
    if (!solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    applyBodySettings(b, bullet_->gravity, fixedDelta_);
    if (!b.isKinematic && solid && shape->isConvex()) {
        // Small fast things (shells, arrows, grenades) would pass through thin walls between two
        // steps; Bullet sweeps a sphere for a body that moves further than half its size in a step.
        btVector3 min, max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        btVector3 size = max - min;
        float smallest = std::max(std::min({size.x(), size.y(), size.z()}), 0.01f);
        // For bounds of 0.2 x 0.2 x 1 the smallest side is 0.2: the sweep starts once a step
        // covers more than 0.1 and uses a sphere of radius 0.08, which fits inside the shape.
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    }
    if (wasDynamic && !b.isKinematic) {
        body.setLinearVelocity(linear);
        body.setAngularVelocity(angular);
    }
    bullet_->world.addRigidBody(&body, b.isKinematic ? KinematicGroup : DynamicGroup, AllGroups);
    // Puts back the joints torn down above and also tries those that were waiting for this body.
    // buildJoint() returns early for joints that are still not ready.
    for (auto& j : joints_)
        if (!j->constraint) buildJoint(*j);
}

// ---- joints

void PhysicsSystem::addJoint(HingeJoint& joint) {
    if (joint.entry_) return;
    auto entry = std::make_unique<JointEntry>();
    entry->joint = &joint;
    joint.entry_ = entry.get();
    joint.system_ = this;
    joints_.push_back(std::move(entry));
    // May leave the entry without a constraint if a body is not there yet; rebuildBody() and
    // syncBeforeStep() try again.
    buildJoint(*joint.entry_);
}

void PhysicsSystem::removeJoint(HingeJoint& joint) {
    JointEntry* entry = joint.entry_;
    if (!entry) return;
    // Takes the constraint out of the world while the entry still owns it; the entry is freed by
    // the erase below.
    teardownJoint(*entry);
    joint.entry_ = nullptr;
    joint.system_ = nullptr;
    joints_.erase(std::remove_if(joints_.begin(), joints_.end(), [&](auto& j) { return j.get() == entry; }),
                  joints_.end());
}

void PhysicsSystem::buildJoint(JointEntry& j) {
    HingeJoint& hinge = *j.joint;
    // A broken joint waits for its destroy at the end of the frame; it must not hold again meanwhile.
    if (j.constraint || hinge.isDestroying()) return;
    Rigidbody* own = hinge.gameObject().getComponent<Rigidbody>();
    if (!own) {
        if (!j.warned)
            engine::Log::logWarning("physics: HingeJoint on '" + hinge.gameObject().path() +
                                    "' needs a Rigidbody on the same object");
        j.warned = true;
        return;
    }
    BodyEntry* a = own->entry_;
    // The body is not registered, so the joint waits without a warning.
    if (!a || !a->body) return;
    BodyEntry* b = nullptr;
    if (!hinge.connectedBody.isEmpty()) {
        // A connected body that is gone leaves the hinge fixed in the world; one that is only
        // disabled is waited for.
        if (Rigidbody* other = hinge.connectedBody.get()) {
            if (!other->entry_ || !other->entry_->body) return;
            b = other->entry_;
            // A hinge connected to its own body is treated as fixed in the world.
            if (b == a) b = nullptr;
        }
    }
    const engine::Transform& t = hinge.transform();
    engine::Vector3 axis = hinge.axis;
    // A zero axis cannot be normalized, so the local X axis stands in.
    if (glm::length(axis) < 1e-6f) axis = engine::Vector3(1, 0, 0);
    btVector3 worldAnchor = toBt(t.transformPoint(hinge.anchor));
    btVector3 worldAxis = toBt(glm::normalize(t.rotation() * axis));
    const btTransform& ta = a->body->getWorldTransform();
    // Anchor and axis go to world space and from there into the body's frame, since the Bullet
    // transform lacks the object's scale. With an unrotated body at (3, 0, 0), a world anchor of
    // (3, 1, 0) becomes (0, 1, 0). The transpose is the inverse of a pure rotation, which is
    // enough for a direction.
    btVector3 pivotA = ta.inverse() * worldAnchor;
    btVector3 axisA = ta.getBasis().transpose() * worldAxis;
    if (b) {
        const btTransform& tb = b->body->getWorldTransform();
        btVector3 pivotB = tb.inverse() * worldAnchor;
        btVector3 axisB = tb.getBasis().transpose() * worldAxis;
        j.constraint = std::make_unique<btHingeConstraint>(*a->body, *b->body, pivotA, pivotB, axisA, axisB);
    } else {
        j.constraint = std::make_unique<btHingeConstraint>(*a->body, pivotA, axisA);
    }
    // Bullet compares impulses, which are force times time: a breakForce of 100 at a step of 0.02
    // gives a threshold of 2. An infinite force leaves Bullet's default in place, and a negative
    // one counts as 0.
    if (std::isfinite(hinge.breakForce))
        j.constraint->setBreakingImpulseThreshold(std::max(hinge.breakForce, 0.0f) * fixedDelta_);
    j.a = a;
    j.b = b;
    j.anchor = hinge.anchor;
    j.axis = hinge.axis;
    j.connected = hinge.connectedBody.handle();
    j.breakForce = hinge.breakForce;
    // `true` turns off collisions between the two linked bodies.
    bullet_->world.addConstraint(j.constraint.get(), true);
    a->body->activate(true);
    if (b) b->body->activate(true);
}

// Leaves the entry in joints_ with no constraint, which marks it as waiting to be built. Both
// bodies are woken because they may now move in ways the hinge prevented.
void PhysicsSystem::teardownJoint(JointEntry& j) {
    if (!j.constraint) return;
    bullet_->world.removeConstraint(j.constraint.get());
    j.constraint.reset();
    if (j.a && j.a->body) j.a->body->activate(true);
    if (j.b && j.b->body) j.b->body->activate(true);
    j.a = j.b = nullptr;
}

void PhysicsSystem::teardownJointsOf(BodyEntry& body) {
    for (auto& j : joints_)
        if (j->a == &body || j->b == &body) teardownJoint(*j);
}

void PhysicsSystem::checkJointBreaks() {
    std::vector<HingeJoint*> broken;
    // Bullet disables a constraint whose impulse passes its threshold, and that is how a break
    // shows here. The joints are collected first, so joints_ is not being walked while components
    // are destroyed.
    for (auto& j : joints_)
        if (j->constraint && !j->constraint->isEnabled()) {
            teardownJoint(*j);
            broken.push_back(j->joint);
        }
    for (HingeJoint* h : broken)
        engine::destroy(h);
}

// ---- movers

void PhysicsSystem::moverMoved(CharacterMover& mover) {
    ColliderEntry* e = mover.entry_;
    if (!e || !e->object) return;
    Pose pose = colliderPose(mover);
    if (pose.scale != e->pose.scale) return; // rebuilt at the next step
    e->pose = pose;
    e->object->setWorldTransform(toBt(pose.position, pose.rotation));
    // Refreshes the bounds at once, so queries and other movers find this one at its new place
    // before the next step.
    bullet_->world.updateSingleAabb(e->object.get());
}

// ---- the step

void PhysicsSystem::syncBeforeStep() {
    // Bodies come first, because the colliders below are placed relative to the pose their body
    // has after this loop.
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodyEntry& b = *bodies_[i];
        Rigidbody& rb = *b.rigidbody;
        const engine::Transform& t = rb.transform();
        // These need a new Bullet body. The rebuild reads every other setting and the pose as
        // well, so nothing is left to compare.
        if (rb.isKinematic != b.isKinematic || rb.mass != b.mass || t.lossyScale() != b.pose.scale) {
            rebuildBody(b);
            continue;
        }
        if (rb.useGravity != b.useGravity || rb.constraints != b.constraints || rb.drag != b.drag ||
            rb.angularDrag != b.angularDrag)
            applyBodySettings(b, bullet_->gravity, fixedDelta_);
        engine::Vector3 position = t.position();
        engine::Quaternion rotation = t.rotation();
        // writeBackAfterStep() stores the pose the transform holds after a step, so a difference
        // here means that something other than the simulation moved the object.
        if ((position != b.pose.position || rotation != b.pose.rotation) &&
            acceptPose({position, rotation, b.pose.scale}, rb, b.poseWarned)) {
            // Moved through its transform: a kinematic body travels there during the step (and
            // pushes), a dynamic one is placed there.
            b.pose.position = position;
            b.pose.rotation = rotation;
            btTransform to = toBt(position, rotation);
            b.body->setWorldTransform(to);
            if (!b.isKinematic) {
                // Moves the interpolation pose along, so the jump is not taken for motion. For a
                // kinematic body it stays behind: Bullet derives the velocity it pushes with from
                // the gap between the two poses.
                b.body->setInterpolationWorldTransform(to);
                b.body->activate(true);
            }
        }
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        ColliderEntry& e = *colliders_[i];
        Collider& c = *e.collider;
        const engine::Transform* t = e.transform ? e.transform : &c.transform();
        // Any of these can change the shape or the collider's home. A new parent may bring it
        // under another body, so it is attached from scratch.
        if (c.isTrigger != e.trigger || c.center != e.center || t->parent() != e.parent ||
            c.shapeKey() != e.key) {
            detachCollider(e);
            attachCollider(e);
            continue;
        }
        if (e.body) {
            // Nothing to update for a collider that gave no shape, or for one on the body's own
            // object, which moves with the body.
            if (e.childIndex < 0 || &c.gameObject() == &e.body->rigidbody->gameObject()) continue;
            // A collider on a child object may be animated relative to its body.
            Pose rel = relativePose(c, e.body->pose);
            // Scale is built into the shape, so a change needs a rebuild; position and rotation
            // can be updated in the compound.
            if (rel.scale != e.pose.scale) {
                rebuildBody(*e.body);
            } else if (rel.position != e.pose.position || rel.rotation != e.pose.rotation) {
                e.pose = rel;
                if (e.body->compound)
                    e.body->compound->updateChildTransform(e.childIndex, toBt(rel.position, rel.rotation));
            }
        } else if (e.object) {
            // A quick way out for unmoved objects at the root. With a parent the local values
            // prove nothing, since the parent may have moved, so the world pose is worked out
            // below.
            if (e.localKnown && !e.parent && t->localPosition() == e.local.position &&
                t->localRotation() == e.local.rotation && t->localScale() == e.local.scale)
                continue;
            if (!e.parent) {
                e.local = {t->localPosition(), t->localRotation(), t->localScale()};
                e.localKnown = true;
            }
            Pose pose = colliderPose(c);
            if (pose.scale != e.pose.scale) {
                detachCollider(e);
                attachCollider(e);
            } else if ((pose.position != e.pose.position || pose.rotation != e.pose.rotation) &&
                       acceptPose(pose, c, e.poseWarned)) {
                // Called at the old place here and at the new one below: bodies that lost their
                // support must fall, and those now in the way must react.
                if (e.isStatic) wakeAround(*bullet_, *e.object);
                e.pose = pose;
                e.object->setWorldTransform(toBt(pose.position, pose.rotation));
                if (e.isStatic) {
                    // Static objects are kept asleep and the world skips their bounds, so without
                    // this call the broadphase would still find them at the old place.
                    bullet_->world.updateSingleAabb(e.object.get());
                    wakeAround(*bullet_, *e.object);
                }
            }
        }
    }
    for (auto& j : joints_) {
        const HingeJoint& h = *j->joint;
        // Bullet gets its anchor, axis and threshold when the constraint is built, so a changed
        // field means tearing it down; the next line builds it again with the new values.
        if (j->constraint && (h.anchor != j->anchor || h.axis != j->axis || h.breakForce != j->breakForce ||
                              !(h.connectedBody.handle() == j->connected)))
            teardownJoint(*j);
        if (!j->constraint) buildJoint(*j);
    }
}

void PhysicsSystem::writeBackAfterStep() {
    for (auto& entry : bodies_) {
        BodyEntry& b = *entry;
        // A kinematic body is led by its transform, not the other way round, and a sleeping one
        // has not moved.
        if (b.isKinematic || !b.body->isActive()) continue;
        const btTransform& x = b.body->getWorldTransform();
        engine::Transform& t = b.rigidbody->transform();
        t.setPositionAndRotation(toGlm(x.getOrigin()), toGlm(x.getRotation()));
        // Read back what the transform holds, so rounding in a parent chain is not taken for a move.
        b.pose.position = t.position();
        b.pose.rotation = t.rotation();
    }
}

void PhysicsSystem::fixedStep(float fixedDelta) {
    // A zero or negative step keeps the last good length, which damping and joint thresholds also
    // use.
    if (fixedDelta > 0) fixedDelta_ = fixedDelta;
    syncBeforeStep();
    // With no substeps allowed, Bullet advances by exactly this length once, without saving up
    // time or interpolating.
    bullet_->world.stepSimulation(fixedDelta_, 0, fixedDelta_);
    writeBackAfterStep();
    checkJointBreaks();
    // Comes after the write-back, so transforms already hold the new poses when contacts are
    // handled.
    contacts_->afterStep(bullet_->dispatcher);
}

void PhysicsSystem::sceneUnloading(engine::Scene& scene) {
    // Set around the whole removal, so the tracker knows which scene is going while
    // removeCollider() reports to it; cleared again at the end.
    contacts_->setUnloadingScene(&scene);
    auto inScene = [&](const engine::Component& c) { return &c.gameObject().scene() == &scene; };
    // Collected into a list of their own first, because each removal changes the vector being
    // walked. Colliders and bodies are handled the same way.
    std::vector<HingeJoint*> joints;
    for (auto& j : joints_)
        if (inScene(*j->joint)) joints.push_back(j->joint);
    for (HingeJoint* j : joints)
        removeJoint(*j);
    std::vector<Collider*> colliders;
    for (auto& c : colliders_)
        if (inScene(*c->collider)) colliders.push_back(c->collider);
    for (Collider* c : colliders)
        removeCollider(*c);
    // Bodies go last. By then this scene's joints and colliders are gone, so removeBody() does not
    // attach them again as static objects only for them to be removed next.
    std::vector<Rigidbody*> bodies;
    for (auto& b : bodies_)
        if (inScene(*b->rigidbody)) bodies.push_back(b->rigidbody);
    for (Rigidbody* b : bodies)
        removeBody(*b);
    contacts_->setUnloadingScene(nullptr);
}

} // namespace physics
