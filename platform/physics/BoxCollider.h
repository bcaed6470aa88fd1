#pragma once

#include "platform/physics/Collider.h"

namespace physics {

// A box of `size` around `center`, in the object's local space (scaled with the object).
class BoxCollider : public Collider {
public:
    engine::Vector3 size{1, 1, 1};

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;
    btCollisionShape* createShape(const engine::Vector3& scale) const override;
    ShapeKey shapeKey() const override;

    static void describe(engine::TypeBuilder<BoxCollider>& t) {
        t.base<Collider>().field("size", &BoxCollider::size);
    }
};

} // namespace physics
