/*
 * Turns a sphere's radius and scale into a Bullet shape and into triangles. Both go through the
 * same scaled radius, so for equal scales the two have the same size.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/engine/Transform.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace physics {
namespace {
// Scale signs are dropped and the result never falls below 1e-4: radius 0.5 at scale (1, -3, 2)
// gives 1.5.
float scaledRadius(float radius, const engine::Vector3& scale) {
    engine::Vector3 s = glm::abs(scale);
    return std::max(std::abs(radius) * std::max({s.x, s.y, s.z}), 1e-4f);
}
} // namespace

btCollisionShape* SphereCollider::createShape(const engine::Vector3& scale) const {
    return new btSphereShape(scaledRadius(radius, scale));
}

// Uses the unscaled radius, so equal spheres at different scales give equal keys.
Collider::ShapeKey SphereCollider::shapeKey() const {
    return {2, radius};
}

void SphereCollider::appendTriangles(std::vector<engine::Vector3>& vertices,
                                     std::vector<int>& indices) const {
    std::vector<engine::Vector3> local;
    std::vector<int> localIndices;
    detail::capsuleMesh(scaledRadius(radius, transform().lossyScale()), 0, local, localIndices);
    // Only a translation, because the radius already includes the scale.
    detail::appendTransformed(local, localIndices, glm::translate(engine::Matrix4(1.0f), worldCenter()),
                              vertices, indices);
}

} // namespace physics
