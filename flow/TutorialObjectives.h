#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

#include <string>

namespace VornGameArchitecture {

// One step of the first-play tutorial, authored in the scene.
struct TutorialObjectives {
    // The step's on-screen element: hidden when the tutorial starts, shown when the step starts.
    engine::Ref<engine::GameObject> objectiveUI;
    // The instruction shown in the tutorial's dialog.
    std::string messageText;
    // Seconds before the step starts, and between showing the element and showing the instruction.
    float waitAtStart = 0;
    float waitForMSG = 0;
    // Freezes game time once the instruction is shown, until the step is done.
    bool Pause = false;
    // Moves on as soon as the step is done; when false, waits until a trigger volume sets it.
    bool AutoContinue = true;
    engine::SceneEvent OnObjectiveStart;
    engine::SceneEvent OnObjectiveComplete;

    static void describe(engine::TypeBuilder<TutorialObjectives>& t);
};

} // namespace VornGameArchitecture
