// The query half of PhysicsSystem: rays, sweeps and overlaps through Bullet's collision world.

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>

namespace physics {

using detail::toBt;
using detail::toGlm;

namespace {

// Rays longer than this are cut; Bullet works in fractions of the ray.
constexpr float longestRay = 100000.0f;

bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A unit direction and usable length, or false for a query that can find nothing.
bool prepare(const engine::Vector3& origin, const engine::Vector3& direction, float& maxDistance,
             engine::Vector3& unit) {
    // NaN needs its own test because `NaN <= 0` is false. An infinite maxDistance passes and is
    // cut further down.
    if (!finite(origin) || !finite(direction) || std::isnan(maxDistance) || maxDistance <= 0) return false;
    float length = glm::length(direction);
    // Dividing by a length near zero would give a direction that is infinite or not a number.
    if (length < 1e-9f) return false;
    unit = direction / length;
    // Changes the caller's copy, which must be the length used both for the ray's end point and
    // for turning fractions into distances. With 40, a hit at fraction 0.25 is 10 units away;
    // infinity becomes 100000, since a fraction of infinity would mean nothing.
    maxDistance = std::min(maxDistance, longestRay);
    return true;
}

// -1 means Bullet gave no shape information. That is enough for an object with a single collider;
// colliderOf() looks at the index only for a body with a compound, and there -1 finds no collider.
int childOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Walks the broadphase along a ray like Bullet's own ray test, but skips every object whose bounds
// the ray enters beyond the closest hit so far: in a crowded level most of the boxes along a long
// ray lie behind the first one it hits.
class NearestFirstRay : public btBroadphaseRayCallback {
public:
    // Fills the base class fields that the broadphase reads while it walks its tree, so they have
    // to be ready before rayTest() is called.
    NearestFirstRay(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result)
        : from_(from), to_(to), fromTransform_(btQuaternion(0, 0, 0, 1), from),
          toTransform_(btQuaternion(0, 0, 0, 1), to), result_(result) {
        btVector3 direction = (to - from).normalized();
        for (int k = 0; k < 3; ++k) {
            // An axis the ray does not move along gets a huge reciprocal instead of a division by
            // zero.
            m_rayDirectionInverse[k] = direction[k] == 0 ? BT_LARGE_FLOAT : 1 / direction[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0;
        }
        // The unit direction dotted with the whole ray gives the ray's length: from x = 2 to x = 7
        // it is 5.
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at the very start, so no further object is tested.
        if (result_.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        // Goes in as the furthest fraction still of interest and comes out as the entry point.
        // With a closest hit at 0.2, a box entered at 0.6 fails btRayAabb and its exact shape test
        // is skipped.
        btScalar enter = result_.m_closestHitFraction;
        btVector3 normal;
        if (!btRayAabb(from_, to_, proxy->m_aabbMin, proxy->m_aabbMax, enter, normal)) return true;
        // The result callback lowers m_closestHitFraction when it accepts a hit, which tightens
        // the limit for the objects visited after this one.
        btCollisionWorld::rayTestSingle(fromTransform_, toTransform_, object, object->getCollisionShape(),
                                        object->getWorldTransform(), result_);
        return true;
    }

private:
    btVector3 from_, to_;
    btTransform fromTransform_, toTransform_;
    btCollisionWorld::RayResultCallback& result_;
};

} // namespace

bool PhysicsSystem::queryAccepts(const Collider* collider, int layerMask, QueryTriggers triggers) const {
    if (!collider) return false;
    int layer = collider->gameObject().layer();
    // The range is checked first because shifting by a negative or too large count is undefined.
    // The mask is shifted as unsigned so that a negative mask brings in zero bits. Mask 5 (binary
    // 101) accepts layers 0 and 2.
    if (layer < 0 || layer >= Layers::count || !((static_cast<unsigned>(layerMask) >> layer) & 1u))
        return false;
    if (collider->isTrigger) {
        // An explicit Collide wins over the global setting; UseGlobal follows queriesHitTriggers_,
        // and any other value leaves triggers out.
        bool hits = triggers == QueryTriggers::Collide ||
                    (triggers == QueryTriggers::UseGlobal && queriesHitTriggers_);
        if (!hits) return false;
    }
    return true;
}

bool PhysicsSystem::raycast(const engine::Vector3& origin, const engine::Vector3& direction, RaycastHit& hit,
                            float maxDistance, int layerMask, QueryTriggers triggers) {
    hit = RaycastHit{};
    engine::Vector3 unit;
    if (!prepare(origin, direction, maxDistance, unit)) return false;
    struct Closest : btCollisionWorld::ClosestRayResultCallback {
        const PhysicsSystem* system;
        int mask;
        QueryTriggers triggers;
        Collider* collider = nullptr;
        Closest(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = system->colliderOf(r.m_collisionObject, childOf(r.m_localShapeInfo));
            // Returning the unchanged fraction tells Bullet to ignore this hit, so a refused
            // collider does not hide what lies behind it.
            if (!system->queryAccepts(c, mask, triggers)) return m_closestHitFraction;
            // Bullet reports only hits nearer than the current closest one, so the last collider
            // accepted belongs to the fraction, point and normal that the base class stores next.
            collider = c;
            return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };
    btVector3 from = toBt(origin), to = toBt(origin + unit * maxDistance);
    Closest callback(from, to);
    callback.system = this;
    callback.mask = layerMask;
    callback.triggers = triggers;
    // Bullet's group filter is opened wide here; what a query may see is decided by layer and
    // trigger in queryAccepts().
    callback.m_collisionFilterGroup = detail::AllGroups;
    callback.m_collisionFilterMask = detail::AllGroups;
    NearestFirstRay walker(from, to, callback);
    bullet_->broadphase.rayTest(from, to, walker);
    if (!callback.hasHit() || !callback.collider) return false;
    hit.collider = callback.collider;
    hit.gameObject = &callback.collider->gameObject();
    hit.point = toGlm(callback.m_hitPointWorld);
    // Normalized again so that the caller gets unit length even if the rotation to world space
    // left a small error.
    hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return true;
}

std::vector<RaycastHit> PhysicsSystem::raycastAll(const engine::Vector3& origin,
                                                  const engine::Vector3& direction, float maxDistance,
                                                  int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    engine::Vector3 unit;
    if (!prepare(origin, direction, maxDistance, unit)) return hits;
    struct All : btCollisionWorld::RayResultCallback {
        const PhysicsSystem* system;
        int mask;
        QueryTriggers triggers;
        btVector3 from, to;
        float length;
        std::vector<RaycastHit>* out;
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Collider* c = system->colliderOf(r.m_collisionObject, childOf(r.m_localShapeInfo));
            if (!system->queryAccepts(c, mask, triggers)) return m_closestHitFraction;
            m_collisionObject = r.m_collisionObject;
            // A normal is a direction, so it is turned by the object's rotation only; applying the
            // full transform would add its position.
            btVector3 normal = normalInWorldSpace
                                   ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            RaycastHit hit;
            hit.collider = c;
            hit.gameObject = &c->gameObject();
            hit.point = toGlm(from.lerp(to, r.m_hitFraction));
            hit.normal = glm::normalize(toGlm(normal));
            hit.distance = r.m_hitFraction * length;
            // Appended as reported, without a check for a collider that is already listed.
            out->push_back(hit);
            // Keep looking along the whole ray.
            return m_closestHitFraction;
        }
    };
    All callback;
    callback.system = this;
    callback.mask = layerMask;
    callback.triggers = triggers;
    callback.from = toBt(origin);
    callback.to = toBt(origin + unit * maxDistance);
    callback.length = maxDistance;
    callback.out = &hits;
    callback.m_collisionFilterGroup = detail::AllGroups;
    callback.m_collisionFilterMask = detail::AllGroups;
    bullet_->world.rayTest(callback.from, callback.to, callback);
    // The broadphase visits objects in no order of distance, so the hits are sorted here. The sort
    // is stable: equal distances stay in the order they were reported.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsSystem::sphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                               RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    hit = RaycastHit{};
    engine::Vector3 unit;
    // `!(radius > 0)` also refuses a radius that is not a number, which `radius <= 0` would let
    // through.
    if (!prepare(origin, direction, maxDistance, unit) || !(radius > 0) || !std::isfinite(radius))
        return false;
    struct Closest : btCollisionWorld::ClosestConvexResultCallback {
        const PhysicsSystem* system;
        int mask;
        QueryTriggers triggers;
        Collider* collider = nullptr;
        Closest(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // What the sphere overlaps where it starts is not in its way.
            if (r.m_hitFraction <= 0) return m_closestHitFraction;
            Collider* c = system->colliderOf(r.m_hitCollisionObject, childOf(r.m_localShapeInfo));
            // As with rays, a refused collider leaves the sweep's range untouched, so the sphere
            // goes on to whatever is behind it.
            if (!system->queryAccepts(c, mask, triggers)) return m_closestHitFraction;
            collider = c;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };
    btVector3 from = toBt(origin), to = toBt(origin + unit * maxDistance);
    Closest callback(from, to);
    callback.system = this;
    callback.mask = layerMask;
    callback.triggers = triggers;
    callback.m_collisionFilterGroup = detail::AllGroups;
    callback.m_collisionFilterMask = detail::AllGroups;
    btSphereShape sphere(radius);
    btQuaternion none(0, 0, 0, 1);
    // A sphere looks the same from every side, so both ends use the identity rotation and only the
    // position is swept. The last argument allows no extra penetration.
    bullet_->world.convexSweepTest(&sphere, btTransform(none, from), btTransform(none, to), callback, 0);
    if (!callback.hasHit() || !callback.collider) return false;
    hit.collider = callback.collider;
    hit.gameObject = &callback.collider->gameObject();
    // The point lies where the surfaces meet, while the distance is how far the sphere's centre
    // travelled. A sphere of radius 0.5 sent at a wall 10 units away has a distance of about 9.5
    // and a point at about 10.
    hit.point = toGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(toGlm(callback.m_hitNormalWorld));
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return true;
}

std::vector<Collider*> PhysicsSystem::overlapSphere(const engine::Vector3& position, float radius,
                                                    int layerMask, QueryTriggers triggers) {
    std::vector<Collider*> found;
    if (!finite(position) || !(radius > 0) || !std::isfinite(radius)) return found;
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world. It and its shape live on the stack,
    // which is enough because contactTest() finishes before they go.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), toBt(position)));
    struct Touching : btCollisionWorld::ContactResultCallback {
        const PhysicsSystem* system;
        const btCollisionObject* probe;
        int mask;
        QueryTriggers triggers;
        std::vector<Collider*>* out;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            // Bullet also reports points of shapes that are merely close, with a positive
            // distance; those do not count as touching.
            if (cp.getDistance() > 0) return 0;
            // Bullet may pass the probe as either side of the pair, so the other object and its
            // child index must be taken from the same side.
            bool probeIsA = a->getCollisionObject() == probe;
            const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
            Collider* c = system->colliderOf(other, probeIsA ? indexB : indexA);
            // One collider can produce several contact points, hence the search before adding. The
            // list is in the order Bullet reports, not sorted by distance.
            if (system->queryAccepts(c, mask, triggers) &&
                std::find(out->begin(), out->end(), c) == out->end())
                out->push_back(c);
            return 0;
        }
    };
    Touching callback;
    callback.system = this;
    callback.probe = &probe;
    callback.mask = layerMask;
    callback.triggers = triggers;
    callback.out = &found;
    callback.m_collisionFilterGroup = detail::AllGroups;
    callback.m_collisionFilterMask = detail::AllGroups;
    bullet_->world.contactTest(&probe, callback);
    return found;
}

} // namespace physics
