#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace physics {

class Collider;

// Queries against the current engine's physics world. They see the world as of the last fixed step
// plus every collider enabled since; a static object moved through its transform is seen at its new
// place after the next fixed step. Without an installed physics system every query finds nothing.
// Layer masks select by the layer of each collider's own object.
class Physics {
public:
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    // The closest collider along the ray within maxDistance. `direction` need not be unit length
    // (a zero direction finds nothing).
    static bool raycast(const engine::Vector3& origin, const engine::Vector3& direction, RaycastHit& hit,
                        float maxDistance = infinity, int layerMask = LayerMask::defaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    static bool raycast(const engine::Vector3& origin, const engine::Vector3& direction,
                        float maxDistance = infinity, int layerMask = LayerMask::defaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> raycastAll(const engine::Vector3& origin, const engine::Vector3& direction,
                                              float maxDistance = infinity,
                                              int layerMask = LayerMask::defaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The first collider a sphere of `radius` meets when swept from `origin` along `direction`.
    // Colliders the sphere already overlaps at the start are not reported.
    static bool sphereCast(const engine::Vector3& origin, float radius, const engine::Vector3& direction,
                           RaycastHit& hit, float maxDistance = infinity,
                           int layerMask = LayerMask::defaultRaycastLayers,
                           QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider touching or inside the sphere.
    static std::vector<Collider*> overlapSphere(const engine::Vector3& position, float radius,
                                                int layerMask = LayerMask::everything,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);

    static engine::Vector3 gravity();
    static void setGravity(const engine::Vector3& gravity);
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool hit);
};

} // namespace physics
