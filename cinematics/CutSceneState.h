#pragma once

#include "cinematics/StateText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

#include <vector>

namespace Zell::CutScene {

// One state of a cutscene: its camera object is on for the state's time, its captions are typed and
// its action fires after a delay.
struct CutSceneState {
    float StateTime = 0;
    // Delay from the state's start to DoSomeThing; an action due after the state's end never fires.
    float DoSomeThingAfter = 0;
    engine::Ref<engine::GameObject> vCam;
    std::vector<StateText> texts;
    engine::SceneEvent DoSomeThing;
    engine::SceneEvent OnStart;
    engine::SceneEvent OnEnd;

    // Switches the camera object on, then raises OnStart.
    void StartState();
    // Switches the camera object off, then raises OnEnd.
    void EndState();

    static void describe(engine::TypeBuilder<CutSceneState>& t);
};

} // namespace Zell::CutScene
