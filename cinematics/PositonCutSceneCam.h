#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <vector>

// Places its object (usually a cutscene camera) at a target point: when created, at the first
// target's local position and rotation taken as world values; on SetPosition, at a transform's world
// position and rotation.
class PositonCutSceneCam : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> TargetPoints;

    void awake() override;
    void SetPosition(engine::Transform* t);

    static void describe(engine::TypeBuilder<PositonCutSceneCam>& t) {
        t.field("TargetPoints", &PositonCutSceneCam::TargetPoints)
            .method("SetPosition", &PositonCutSceneCam::SetPosition);
    }
};
