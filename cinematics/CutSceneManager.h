#pragma once

#include "cinematics/CutSceneState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"

#include <vector>

namespace audio {
class AudioSource;
}
namespace ui {
class Text;
}

namespace Zell::CutScene {

// A cutscene as a list of states run one after another: each switches its camera object on for its
// time, types its captions (0.03 s a character, with the typing sound) and fires its action after a
// delay. While it runs the player's controls are off and the cutscene panel and camera are on; at the
// end they are given back and CutSceneOverEvent is raised. All its waits are in game time, so a
// paused game pauses the cutscene.
//
// With PlayOnlyOnce the preference "Cutscene" (shared by every such cutscene) decides: the first one
// ever started sets it to 1, and every later one is skipped (its over-event is still raised and its
// object switched off, so the level goes on).
class CutSceneManager : public engine::Behaviour {
public:
    static constexpr const char* PlayedOnceKey = "Cutscene";

    bool PlayOnStart = true;
    bool PlayOnlyOnce = false;
    engine::Ref<engine::GameObject> PlayerControlls;
    engine::Ref<engine::GameObject> CutSceneUI;
    engine::Ref<engine::GameObject> CutSceneCamera;
    engine::Ref<ui::Text> CutSceneText;
    std::vector<CutSceneState> SceneStates;
    engine::SceneEvent CutSceneOverEvent;
    bool completed = false;
    int StateIndex = 0;
    // Replaced at start by the audio source on the cutscene's own object, if it has one.
    engine::Ref<audio::AudioSource> TypeSound;
    // The running state; null before the first.
    CutSceneState* currentState = nullptr;

    void start() override;

    // Controls off, panel and camera on, then the state at StateIndex. A cutscene that has finished
    // stays finished (a warning, nothing changes); one with no state at StateIndex finishes at once.
    void StartCutScene();
    // Controls back, panel and camera off, then CutSceneOverEvent.
    void FinishCutScene();
    // Starts `s` and its three routines: captions (when it has any), action timer, completion timer.
    void StartSceneState(CutSceneState& s);
    // Cancels the current state's pending timers and ends it.
    void EndSceneState();
    // Moves on to the next state, or finishes (once).
    void StateCompletd();

    engine::Routine ShowStateText();
    engine::Routine WaitToDoSomeThing();
    engine::Routine WaitForStateComplete();

    static void describe(engine::TypeBuilder<CutSceneManager>& t);

private:
    engine::RoutineHandle captionRoutine_;
    engine::RoutineHandle actionRoutine_;
    engine::RoutineHandle completionRoutine_;
};

} // namespace Zell::CutScene
