#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace terrain {

// A swinging door leaf (saloon doors) on its hinge: this object's origin, the leaf along its local
// +x, `leafWidth` wide. When an object tagged `pushedBy` comes within `reach` metres of the leaf's
// middle, the leaf swings away from it, up to `openAngle` degrees; left alone it swings back and
// forth on its spring (`stiffness`, `damping`) until it settles shut in the pose it started in.
class SwingingDoor final : public engine::Behaviour {
public:
    float openAngle = 80;
    float reach = 1.8f;
    float leafWidth = 0.55f;
    float stiffness = 45;
    float damping = 3.5f;
    std::string pushedBy = "Player";

    void start() override;
    void update() override;
    // Degrees the leaf stands open (either way) from its closed pose.
    float openness() const { return angle_; }

    static void describe(engine::TypeBuilder<SwingingDoor>& t) {
        t.field("openAngle", &SwingingDoor::openAngle)
            .field("reach", &SwingingDoor::reach)
            .field("leafWidth", &SwingingDoor::leafWidth)
            .field("stiffness", &SwingingDoor::stiffness)
            .field("damping", &SwingingDoor::damping)
            .field("pushedBy", &SwingingDoor::pushedBy);
    }

private:
    engine::Vector3 closed_{0};
    float angle_ = 0;
    float speed_ = 0;
};

} // namespace terrain
