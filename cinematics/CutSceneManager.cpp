/*
 * Plays a list of cutscene states, driven by routines that wait and then call back into the
 * manager. StartCutScene switches the level over and starts the state at StateIndex; that state's
 * completion timer calls EndSceneState and then StateCompletd, which starts the next state or
 * finishes. StateIndex and currentState carry the progress between these calls. Captions run in a
 * routine of their own that the end of a state does not stop.
 */
#include "cinematics/CutSceneManager.h"

#include "cinematics/CaptionTyping.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace Zell::CutScene {

void CutSceneManager::start() {
    if (auto* source = gameObject().getComponent<audio::AudioSource>()) TypeSound = source;
    if (!PlayOnStart) return;
    if (!PlayOnlyOnce) {
        StartCutScene();
        return;
    }
    engine::Preferences& preferences = engine::preferences();
    // A preference that was never written reads as 0 through the default, so the first run gets
    // past this check.
    if (preferences.getInt(PlayedOnceKey, 0) != 0) {
        CutSceneOverEvent.invoke();
        gameObject().setActive(false);
        return;
    }
    StartCutScene();
    // Written right after the start rather than at the end, so a cutscene left halfway still
    // counts as played.
    preferences.setInt(PlayedOnceKey, 1);
}

void CutSceneManager::StartCutScene() {
    if (StateIndex < 0 || static_cast<std::size_t>(StateIndex) >= SceneStates.size()) {
        if (completed) {
            engine::Log::logWarning("CutSceneManager: '" + gameObject().path() +
                                    "' has already finished and is not started again");
            return;
        }
        // Nothing to show: hand the level back at once rather than leave the player without controls.
        engine::Log::logError("CutSceneManager: '" + gameObject().path() + "' has no state " +
                              std::to_string(StateIndex) + " (it has " + std::to_string(SceneStates.size()) +
                              "); the cutscene finishes at once");
        // Set before finishing, so a listener of CutSceneOverEvent that calls StartCutScene again
        // gets the warning above instead of a second finish.
        completed = true;
        FinishCutScene();
        return;
    }
    if (PlayerControlls) PlayerControlls->setActive(false);
    if (CutSceneUI) CutSceneUI->setActive(true);
    if (CutSceneCamera) CutSceneCamera->setActive(true);
    StartSceneState(SceneStates[static_cast<std::size_t>(StateIndex)]);
}

void CutSceneManager::FinishCutScene() {
    if (PlayerControlls) PlayerControlls->setActive(true);
    if (CutSceneUI) CutSceneUI->setActive(false);
    if (CutSceneCamera) CutSceneCamera->setActive(false);
    // Raised last, so listeners find the controls already back and the panel and camera off.
    CutSceneOverEvent.invoke();
}

void CutSceneManager::StartSceneState(CutSceneState& s) {
    s.StartState();
    // Points into SceneStates, so the list must not be resized while a state is current.
    currentState = &s;
    if (!s.texts.empty()) {
        // The previous state's captions may still be typing, because EndSceneState cancels only
        // the two timers. Stopping them keeps two routines from writing to the same field.
        stopRoutine(captionRoutine_);
        captionRoutine_ = startRoutine(ShowStateText());
    }
    actionRoutine_ = startRoutine(WaitToDoSomeThing());
    completionRoutine_ = startRoutine(WaitForStateComplete());
}

void CutSceneManager::EndSceneState() {
    if (!currentState) return;
    // An action still waiting is dropped here: with StateTime 2 and DoSomeThingAfter 3, the timer
    // is cancelled one second before it is due.
    stopRoutine(std::exchange(actionRoutine_, {}));
    stopRoutine(std::exchange(completionRoutine_, {}));
    currentState->EndState();
}

void CutSceneManager::StateCompletd() {
    // With three states the index ends at 3, one past the last, and StartCutScene later relies on
    // that range check to recognise a finished run.
    ++StateIndex;
    if (static_cast<std::size_t>(StateIndex) < SceneStates.size()) {
        StartSceneState(SceneStates[static_cast<std::size_t>(StateIndex)]);
    } else if (!completed) {
        FinishCutScene();
        completed = true;
    }
}

engine::Routine CutSceneManager::ShowStateText() {
    // The captions are copied into the typing routine, so it keeps its own text when currentState
    // moves on to another state.
    co_await TypeCaptions(currentState->texts, CutSceneText, CaptionTyping{TypeSound, true});
}

engine::Routine CutSceneManager::WaitToDoSomeThing() {
    if (!currentState) co_return;
    co_await engine::WaitForSeconds{currentState->DoSomeThingAfter};
    // Cleared before the event, because a listener may call EndSceneState, which would otherwise
    // stop this routine while it is running.
    actionRoutine_ = {};
    currentState->DoSomeThing.invoke();
}

engine::Routine CutSceneManager::WaitForStateComplete() {
    co_await engine::WaitForSeconds{currentState->StateTime};
    // This routine is ending itself: EndSceneState must not stop it.
    completionRoutine_ = {};
    // Ending comes first, so the old camera is off and OnEnd has been raised before the next state
    // switches its own camera on.
    EndSceneState();
    StateCompletd();
}

void CutSceneManager::describe(engine::TypeBuilder<CutSceneManager>& t) {
    t.field("PlayOnStart", &CutSceneManager::PlayOnStart)
        .field("PlayOnlyOnce", &CutSceneManager::PlayOnlyOnce)
        .field("PlayerControlls", &CutSceneManager::PlayerControlls)
        .field("CutSceneUI", &CutSceneManager::CutSceneUI)
        .field("CutSceneCamera", &CutSceneManager::CutSceneCamera)
        .field("CutSceneText", &CutSceneManager::CutSceneText)
        .field("SceneStates", &CutSceneManager::SceneStates)
        .field("CutSceneOverEvent", &CutSceneManager::CutSceneOverEvent)
        .field("completed", &CutSceneManager::completed)
        .field("StateIndex", &CutSceneManager::StateIndex)
        .field("TypeSound", &CutSceneManager::TypeSound)
        .method("StartCutScene", &CutSceneManager::StartCutScene)
        .method("FinishCutScene", &CutSceneManager::FinishCutScene)
        .method("EndSceneState", &CutSceneManager::EndSceneState)
        .method("StateCompletd", &CutSceneManager::StateCompletd);
}

} // namespace Zell::CutScene
