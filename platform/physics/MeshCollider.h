#pragma once

#include "platform/physics/Collider.h"

#include <string>

namespace physics {

// Ready-made shapes for a mesh collider.
enum class MeshPrimitive {
    None,  // use the mesh asset `mesh` if named, else `vertices` and `indices`
    Box,   // a unit cube around the centre
    Plane, // a 10 x 10 square in the local XZ plane, facing up
};

// Static level geometry made of triangles: either a primitive, or `vertices` (local space) with
// `indices` (three per triangle). Bad data (an index out of range, a count that is not a multiple
// of three) is reported once in the log and the collider stays out of the world; nothing crashes.
// Meant for objects without a body: on a moving (non-kinematic) body it is left out with a warning.
class MeshCollider : public Collider {
public:
    MeshPrimitive primitive = MeshPrimitive::None;
    std::vector<engine::Vector3> vertices;
    std::vector<int> indices;
    // A mesh asset (content/meshes/<mesh>.json) to collide with, the same one a renderer draws.
    std::string mesh;

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;
    btCollisionShape* createShape(const engine::Vector3& scale) const override;
    ShapeKey shapeKey() const override;
    // Empty when the data makes a valid mesh, otherwise why not.
    std::string validate() const;

    static void describe(engine::TypeBuilder<MeshCollider>& t) {
        t.base<Collider>()
            .field("primitive", &MeshCollider::primitive)
            .field("vertices", &MeshCollider::vertices)
            .field("indices", &MeshCollider::indices)
            .field("mesh", &MeshCollider::mesh);
    }

private:
    // The local-space triangles the shape is built from (the primitive's or the authored ones).
    void localMesh(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const;
};

} // namespace physics
