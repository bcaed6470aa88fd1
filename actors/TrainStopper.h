#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

// The finish line of the train level: the locomotive (a collider tagged "Engine") entering its
// trigger runs `OnCrossFinishLine` and loses the level.
class TrainStopper : public engine::Behaviour {
public:
    engine::SceneEvent OnCrossFinishLine;

    void onTriggerEnter(physics::Collider& other) override;

    static void describe(engine::TypeBuilder<TrainStopper>& t) {
        t.field("OnCrossFinishLine", &TrainStopper::OnCrossFinishLine);
    }
};
