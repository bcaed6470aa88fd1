/*
 * Moves an upright capsule through the Bullet world by a requested step and reports where it
 * touched something. move() first pushes the capsule out of overlaps, then lifts it by the step
 * offset, slides it sideways, and brings it down by the lift along with the vertical motion. Each
 * stage advances one running centre, and the transform is written once at the end. MoverSweep and
 * MoverOverlap filter what Bullet finds for those stages, and scaled() gives the movement, the
 * collision shape and the triangles the same capsule.
 */
#include "platform/physics/CharacterMover.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace physics {
namespace {

using detail::toBt;
using detail::toGlm;

struct Dimensions {
    float radius;
    float cylinder;
};

// Only the X and Z scales widen the capsule and only Y stretches it. Radius 0.5 and height 2 under
// scale (1,2,1) give a cylinder of 4 - 1 = 3.
Dimensions scaled(float radius, float height, const engine::Vector3& scale) {
    engine::Vector3 s = glm::abs(scale);
    float r = std::max(std::abs(radius) * std::max(s.x, s.z), 1e-3f);
    float h = std::abs(height) * s.y;
    return {r, std::max(h - 2 * r, 0.0f)};
}

bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct SweepHit {
    bool hit = false;
    float fraction = 1;
    engine::Vector3 normal{0, 1, 0};
};

// The nearest solid surface the capsule meets along a sweep, ignoring the mover itself, its own
// child colliders, triggers, and surfaces it is already leaving.
class MoverSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    // The direction is normalized, so a sweep needs some length. slide() drops shorter moves than
    // 1e-6, and the step up runs only for a positive stepOffset.
    MoverSweep(const PhysicsSystem& system, const btCollisionObject* self, const engine::Transform& owner,
               const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), system_(system), self_(self), owner_(owner),
          direction_((to - from).normalized()) {
        m_collisionFilterGroup = detail::AllGroups;
        m_collisionFilterMask = detail::AllGroups;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse();
    }

    // Returning the closest fraction unchanged skips a hit without shortening the search, so
    // surfaces behind it can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        // Only surfaces facing the motion block it. Moving along +X, a floor normal (0,1,0) gives
        // 0 and is skipped, while a wall normal (-1,0,0) gives -1 and counts. This lets the
        // capsule slide along ground it rests on.
        if (normal.dot(direction_) >= -1e-4f) return m_closestHitFraction;
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (Collider* c = system_.colliderOf(result.m_hitCollisionObject, child))
            if (c->transform().isChildOf(owner_)) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const PhysicsSystem& system_;
    const btCollisionObject* self_;
    const engine::Transform& owner_;
    btVector3 direction_;
};

// The deepest overlap of the capsule with solid geometry where it stands, as the push that ends it.
class MoverOverlap : public btCollisionWorld::ContactResultCallback {
public:
    MoverOverlap(const PhysicsSystem& system, const btCollisionObject* probe, const btCollisionObject* self,
                 const engine::Transform& owner)
        : system_(system), probe_(probe), self_(self), owner_(owner) {
        m_collisionFilterGroup = detail::AllGroups;
        m_collisionFilterMask = detail::AllGroups;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object != probe_ && object->hasContactResponse();
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Distance is negative in an overlap; mere touching, down to 1e-4 deep, needs no push.
        if (cp.getDistance() >= -1e-4f) return 0;
        // The probe can be on either side of the pair, and both the child index and the normal's
        // sign depend on which.
        bool probeIsA = a->getCollisionObject() == probe_;
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        if (Collider* c = system_.colliderOf(other, probeIsA ? indexB : indexA))
            if (c->transform().isChildOf(owner_)) return 0;
        if (-cp.getDistance() > depth) {
            depth = -cp.getDistance();
            // Bullet's normal points from B toward A.
            normal = toGlm(probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        }
        return 0;
    }

    // Stays 0 when nothing overlaps, which ends the push-out loop in move().
    float depth = 0;
    engine::Vector3 normal{0, 1, 0};

private:
    const PhysicsSystem& system_;
    const btCollisionObject* probe_;
    const btCollisionObject* self_;
    const engine::Transform& owner_;
};

} // namespace

// Flags are cleared on entry and gathered over all stages, so they describe this call alone. When
// the mover has no collision object or the motion is not finite, the transform stays as it is and
// the velocity becomes zero.
CollisionFlags CharacterMover::move(const engine::Vector3& motion) {
    flags_ = CollisionFlags::None;
    engine::Transform& t = transform();
    PhysicsSystem* system = joinedSystem();
    detail::ColliderEntry* self = entry();
    if (!system || !self || !self->object || !finite(motion)) {
        velocity_ = engine::Vector3(0);
        return flags_;
    }
    btDiscreteDynamicsWorld& world = system->bullet().world;
    Dimensions d = scaled(radius, height, t.lossyScale());
    btCapsuleShape capsule(d.radius, d.cylinder);
    float skin = std::max(skinWidth, 1e-3f);
    // The least upward part of a normal that counts as ground: a limit of 45 degrees gives about
    // 0.707, and 0 degrees accepts only level ground.
    float walkable = std::cos(std::clamp(slopeLimit, 0.0f, 90.0f) * engine::math::degToRad);

    const engine::Vector3 start = worldCenter();
    engine::Vector3 at = start;
    btQuaternion upright(0, 0, 0, 1);

    // Tests a move from the current centre without making it; the callers advance the centre.
    auto sweep = [&](const engine::Vector3& delta) {
        SweepHit h;
        btVector3 from = toBt(at), to = toBt(at + delta);
        MoverSweep callback(*system, self->object.get(), t, from, to);
        world.convexSweepTest(&capsule, btTransform(upright, from), btTransform(upright, to), callback, 0);
        if (callback.hasHit()) {
            h.hit = true;
            h.fraction = callback.m_closestHitFraction;
            h.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
        }
        return h;
    };
    // With a slope limit of 45 degrees, a normal with y 0.5 is too steep for ground and not a
    // ceiling, so it counts as a side.
    auto note = [&](const engine::Vector3& n) {
        if (n.y >= walkable)
            flags_ = flags_ | CollisionFlags::Below;
        else if (n.y < -0.7f)
            flags_ = flags_ | CollisionFlags::Above;
        else
            flags_ = flags_ | CollisionFlags::Sides;
    };
    // Moves as far as possible, then slides the rest along what was hit, a few times over.
    auto slide = [&](engine::Vector3 delta, bool vertical) {
        for (int i = 0; i < 4; ++i) {
            float length = glm::length(delta);
            if (length < 1e-6f) return;
            SweepHit h = sweep(delta);
            if (!h.hit) {
                at += delta;
                return;
            }
            // Stops short of the surface by the skin. A move of 1 that hits at 0.5 with skin 0.08
            // advances 0.42; the gap keeps the next sweep from starting in contact.
            at += delta * (std::max(h.fraction * length - skin, 0.0f) / length);
            note(h.normal);
            bool ground = h.normal.y >= walkable;
            // Landing on walkable ground ends the fall; nothing slides down a walkable slope.
            if (vertical && ground) return;
            // On walkable ground the normal keeps its Y part, so sideways motion climbs: (1,0,0)
            // against (-0.6,0.8,0) becomes (0.64,0.48,0) before the travelled share is taken off.
            engine::Vector3 n = h.normal;
            if (!vertical && !ground) {
                // Too steep to climb: push back only sideways, like a wall.
                n.y = 0;
                // A level ceiling or other purely vertical normal leaves no sideways direction to
                // slide along, so the move ends.
                if (glm::length(n) < 1e-4f) return;
                n = glm::normalize(n);
            }
            // Keeps the part of the move beyond the hit, then removes what still points into the
            // surface.
            delta *= 1.0f - h.fraction;
            delta -= n * glm::dot(delta, n);
        }
    };

    // Placed partly inside something (a spawn point at ground level, a door closing on it): step out
    // first, or the sweeps below would pass through what the capsule is already in.
    for (int i = 0; i < 4; ++i) {
        btCollisionObject probe;
        probe.setCollisionShape(&capsule);
        probe.setWorldTransform(btTransform(upright, toBt(at)));
        MoverOverlap overlap(*system, &probe, self->object.get(), t);
        world.contactTest(&probe, overlap);
        if (overlap.depth <= 0) break;
        // Half a skin more than the depth leaves a small gap. Each pass handles the deepest
        // overlap only, as one push may cause or uncover another.
        at += overlap.normal * (overlap.depth + skin * 0.5f);
        note(overlap.normal);
    }

    engine::Vector3 horizontal(motion.x, 0, motion.z);
    float lifted = 0;
    if (glm::length(horizontal) > 1e-6f && stepOffset > 0) {
        // Up by the step first, so ledges lower than it are walked onto.
        SweepHit h = sweep(engine::Vector3(0, stepOffset, 0));
        // A ceiling lowers the lift: a step of 0.3 blocked at half with skin 0.08 rises 0.07. This
        // hit is not noted, so stepping under a low ceiling does not by itself report Above.
        lifted = h.hit ? std::max(h.fraction * stepOffset - skin, 0.0f) : stepOffset;
        at.y += lifted;
    }
    slide(horizontal, false);
    // Takes the lift back along with the requested motion: -0.1 after a lift of 0.3 sweeps down
    // 0.4, ending on the ledge if one was reached.
    slide(engine::Vector3(0, motion.y - lifted, 0), true);

    engine::Vector3 moved = at - start;
    // The offset is added because the running centre is the capsule's, which may differ from the
    // object's position.
    t.setPosition(t.position() + moved);
    float dt = engine::Engine::exists() ? engine::Engine::current().time().deltaTime() : 0;
    // Taken from the distance really covered, push-out included, so a blocked mover reads as slow
    // whatever was asked of it.
    velocity_ = dt > 0 ? moved / dt : engine::Vector3(0);
    system->moverMoved(*this);
    return flags_;
}

btCollisionShape* CharacterMover::createShape(const engine::Vector3& scale) const {
    Dimensions d = scaled(radius, height, scale);
    return new btCapsuleShape(d.radius, d.cylinder);
}

Collider::ShapeKey CharacterMover::shapeKey() const {
    return {5, radius, height};
}

// No rotation is applied, matching the upright capsule that move() sweeps.
void CharacterMover::appendTriangles(std::vector<engine::Vector3>& vertices,
                                     std::vector<int>& indices) const {
    Dimensions d = scaled(radius, height, transform().lossyScale());
    std::vector<engine::Vector3> local;
    std::vector<int> localIndices;
    detail::capsuleMesh(d.radius, d.cylinder, local, localIndices);
    detail::appendTransformed(local, localIndices, glm::translate(engine::Matrix4(1.0f), worldCenter()),
                              vertices, indices);
}

} // namespace physics
