#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// A sphere around `center`; the radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;
    btCollisionShape* createShape(const engine::Vector3& scale) const override;
    ShapeKey shapeKey() const override;

    static void describe(engine::TypeBuilder<SphereCollider>& t) {
        t.base<Collider>().field("radius", &SphereCollider::radius);
    }
};

} // namespace physics
