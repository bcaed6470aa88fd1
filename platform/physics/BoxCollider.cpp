/*
 * Builds a box from its size and the object's scale, once as a Bullet shape and once as
 * world-space triangles.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/engine/Transform.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ShapeMesh.h"

#include <algorithm>

namespace physics {

btCollisionShape* BoxCollider::createShape(const engine::Vector3& scale) const {
    // Absolute and at least 1e-4, so a flat or mirrored box still has volume.
    engine::Vector3 half = glm::max(glm::abs(size * scale) * 0.5f, engine::Vector3(1e-4f));
    auto* box = new btBoxShape(detail::toBt(half));
    // Bullet keeps its collision margin inside the box; a thin box needs a thinner margin.
    float smallest = std::min({half.x, half.y, half.z});
    // A half size of 0.01 under a margin of 0.04 gets a margin of 0.005.
    if (smallest < box->getMargin()) box->setMargin(smallest * 0.5f);
    return box;
}

Collider::ShapeKey BoxCollider::shapeKey() const {
    // The leading 1 keeps box keys apart from the capsule's 3 and the mover's 5.
    return {1, size.x, size.y, size.z};
}

void BoxCollider::appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const {
    const engine::Transform& t = transform();
    std::vector<engine::Vector3> local;
    std::vector<int> localIndices;
    detail::boxMesh(glm::abs(size * t.lossyScale()) * 0.5f, local, localIndices);
    // Scale is already in the local mesh, so only rotation and position remain.
    engine::Matrix4 toWorld =
        glm::translate(engine::Matrix4(1.0f), worldCenter()) * glm::mat4_cast(t.rotation());
    detail::appendTransformed(local, localIndices, toWorld, vertices, indices);
}

} // namespace physics
