/*
 * Builds a capsule along a chosen local axis, as a Bullet shape and as world-space triangles. Both
 * take their measurements from scaled(), so they agree on how the object's scale changes the
 * capsule.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/engine/Transform.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace physics {
namespace {

struct Dimensions {
    float radius;
    float cylinder; // the straight part between the caps
};

// Height follows the scale along the axis, radius the larger scale across it. Radius 0.5 and
// height 2 along Y under scale (2,1,1) give r = 1 and h = 2, so the cylinder is 0 and a sphere is
// left.
Dimensions scaled(float radius, float height, Axis direction, const engine::Vector3& scale) {
    engine::Vector3 s = glm::abs(scale);
    int axis = static_cast<int>(direction);
    // An unknown axis counts as Y, as in the default case of createShape().
    if (axis < 0 || axis > 2) axis = 1;
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(std::abs(radius) * across, 1e-4f);
    float h = std::abs(height) * s[axis];
    return {r, std::max(h - 2 * r, 0.0f)};
}

} // namespace

btCollisionShape* CapsuleCollider::createShape(const engine::Vector3& scale) const {
    Dimensions d = scaled(radius, height, direction, scale);
    switch (direction) {
    case Axis::X:
        return new btCapsuleShapeX(d.radius, d.cylinder);
    case Axis::Z:
        return new btCapsuleShapeZ(d.radius, d.cylinder);
    default:
        return new btCapsuleShape(d.radius, d.cylinder);
    }
}

Collider::ShapeKey CapsuleCollider::shapeKey() const {
    return {3, radius, height, static_cast<float>(direction)};
}

void CapsuleCollider::appendTriangles(std::vector<engine::Vector3>& vertices,
                                      std::vector<int>& indices) const {
    const engine::Transform& t = transform();
    Dimensions d = scaled(radius, height, direction, t.lossyScale());
    std::vector<engine::Vector3> local;
    std::vector<int> localIndices;
    detail::capsuleMesh(d.radius, d.cylinder, local, localIndices);
    // The mesh runs along Y; turn it onto the capsule's axis.
    engine::Matrix4 onAxis(1.0f);
    // These turns take +Y to +X and to +Z. In toWorld the turn stands rightmost, so it applies
    // before the object's own rotation.
    if (direction == Axis::X) onAxis = glm::mat4_cast(engine::math::angleAxis(-90, engine::Vector3(0, 0, 1)));
    if (direction == Axis::Z) onAxis = glm::mat4_cast(engine::math::angleAxis(90, engine::Vector3(1, 0, 0)));
    engine::Matrix4 toWorld =
        glm::translate(engine::Matrix4(1.0f), worldCenter()) * glm::mat4_cast(t.rotation()) * onAxis;
    detail::appendTransformed(local, localIndices, toWorld, vertices, indices);
}

} // namespace physics
