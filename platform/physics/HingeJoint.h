#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/Rigidbody.h"

#include <limits>

namespace physics {

class PhysicsSystem;
namespace detail {
struct JointEntry;
}

// Holds the Rigidbody on its own object to `connectedBody` (or to its place in the world when that
// is empty) so it can only turn about `axis` through `anchor` (both in the object's local space).
// Destroying or disabling the joint frees the body. A joint that takes more than `breakForce` breaks
// and destroys itself.
class HingeJoint : public engine::Behaviour {
public:
    engine::Ref<Rigidbody> connectedBody;
    engine::Vector3 anchor{0, 0, 0};
    engine::Vector3 axis{1, 0, 0};
    float breakForce = std::numeric_limits<float>::infinity();

    // Whether the hinge currently holds (its body is in the world).
    bool isHolding() const;
    // The hinge angle in degrees, 0 where it was made.
    float angle() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<HingeJoint>& t) {
        t.field("connectedBody", &HingeJoint::connectedBody)
            .field("anchor", &HingeJoint::anchor)
            .field("axis", &HingeJoint::axis)
            .field("breakForce", &HingeJoint::breakForce);
    }

private:
    friend class PhysicsSystem;
    detail::JointEntry* entry_ = nullptr;
    PhysicsSystem* system_ = nullptr;
};

} // namespace physics
