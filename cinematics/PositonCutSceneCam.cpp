#include "cinematics/PositonCutSceneCam.h"

void PositonCutSceneCam::awake() {
    // The target's values relative to its parent are used as world values, as the scenes expect.
    if (TargetPoints.empty() || !TargetPoints[0]) return;
    const engine::Transform& target = *TargetPoints[0];
    transform().setPositionAndRotation(target.localPosition(), target.localRotation());
}

void PositonCutSceneCam::SetPosition(engine::Transform* t) {
    if (t) transform().setPositionAndRotation(t->position(), t->rotation());
}
