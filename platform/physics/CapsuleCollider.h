#pragma once

#include "platform/physics/Axis.h"
#include "platform/physics/Collider.h"

namespace physics {

// A capsule around `center` along `direction`: `height` from end to end (caps included, never less
// than twice the radius), `radius` of the caps.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;
    btCollisionShape* createShape(const engine::Vector3& scale) const override;
    ShapeKey shapeKey() const override;

    static void describe(engine::TypeBuilder<CapsuleCollider>& t) {
        t.base<Collider>()
            .field("radius", &CapsuleCollider::radius)
            .field("height", &CapsuleCollider::height)
            .field("direction", &CapsuleCollider::direction);
    }
};

} // namespace physics
