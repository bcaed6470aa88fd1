/*
 * Plays the tutorial steps in sequence as a routine. Tutorial starts ShowStep for a step and then
 * sleeps until the waiting flag falls. CompleteObjective clears that flag, called from update
 * after enough input or from outside by a reporter. A second wait on AutoContinue can hold the
 * routine until a trigger volume sets it. After the last step the played mark is stored, which
 * keeps later starts from running it again.
 */
#include "flow/TutorialManager.h"

#include "framework/PrefsHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Preferences.h"

#include <algorithm>

namespace VornGameArchitecture {

namespace {
// Tests whether the key exists; the value stored under it does not matter.
bool played() {
    return engine::Engine::current().preferences().hasKey(PrefsHandler::GetInstance()._tutorialLevelPlayed);
}
} // namespace

void TutorialManager::start() {
    InitializeTutorial();
}

void TutorialManager::InitializeTutorial() {
    // Set before the test, so other code finds the manager even when the tutorial does not run.
    tutorailManagerInstance = this;
    if (!played() && autoStart) startRoutine(Tutorial());
}

TutorialObjectives* TutorialManager::current() {
    // Covers -1, the value before the first step, as well as an empty list.
    if (currentObjective < 0 || currentObjective >= static_cast<int>(tutorailObjectives.size()))
        return nullptr;
    return &tutorailObjectives[static_cast<std::size_t>(currentObjective)];
}

void TutorialManager::CompleteObjective(engine::Transform* currentTransform) {
    if (played()) return;
    // Null and this manager's own transform skip the list, so such reports can complete one step
    // after another.
    if (currentTransform && currentTransform != &transform()) {
        const bool known =
            std::any_of(objectiveAchievedList.begin(), objectiveAchievedList.end(),
                        [&](const engine::Ref<engine::Transform>& r) { return r.get() == currentTransform; });
        if (known) return;
        // The reporter is remembered even while no tutorial is running, and a later report from it
        // is then ignored.
        objectiveAchievedList.emplace_back(currentTransform);
    }
    if (isTutorailActive) {
        // The step may have frozen time, so it is set running again before the routine moves on.
        engine::time().setTimeScale(1);
        waiting = false;
    }
}

void TutorialManager::CompleteCurrentObjective() {
    CompleteObjective(&transform());
}

void TutorialManager::HideAllObjectives() {
    for (TutorialObjectives& step : tutorailObjectives)
        if (step.objectiveUI) step.objectiveUI->setActive(false);
}

// Takes away the dialog but not the step's objectiveUI, which stays as it is unless the event's
// listeners change it.
void TutorialManager::ObjectiveCompleteActions(TutorialObjectives& step) {
    step.OnObjectiveComplete.invoke();
    if (tutorialDailog) tutorialDailog->setActive(false);
}

engine::Routine TutorialManager::Tutorial() {
    HideAllObjectives();
    isTutorailActive = true;
    for (int i = 0; i < static_cast<int>(tutorailObjectives.size()); ++i) {
        co_await engine::WaitForSeconds{tutorailObjectives[static_cast<std::size_t>(i)].waitAtStart};
        // Set after the starting wait, so until then current() still gives the previous step, or
        // null before the first.
        currentObjective = i;
        startRoutine(ShowStep(i));
        waiting = true;
        co_await engine::WaitUntil{[this] { return !waiting; }};
        ObjectiveCompleteActions(tutorailObjectives[static_cast<std::size_t>(i)]);
        // Steps with AutoContinue set pass straight through; the others stay here, already done,
        // until TutorailTrigger sets the flag.
        co_await engine::WaitUntil{
            [this, i] { return tutorailObjectives[static_cast<std::size_t>(i)].AutoContinue; }};
    }
    OnTutorailCompletion.invoke();
    isTutorailActive = false;
    PrefsHandler::GetInstance().IS_TUTORAIL_LEVEL_PLAYED(1);
    co_await engine::NextFrame{};
}

engine::Routine TutorialManager::ShowStep(int index) {
    TutorialObjectives& step = tutorailObjectives[static_cast<std::size_t>(index)];
    if (step.objectiveUI) step.objectiveUI->setActive(true);
    step.OnObjectiveStart.invoke();
    co_await engine::WaitForSeconds{step.waitForMSG};
    // Looked up again after the wait, because a change to the vector in the meantime could leave
    // the earlier reference dangling.
    TutorialObjectives& shown = tutorailObjectives[static_cast<std::size_t>(index)];
    if (tutorailText) tutorailText->text = shown.messageText;
    if (tutorialDailog) tutorialDailog->setActive(true);
    if (shown.Pause) engine::time().setTimeScale(0);
}

void TutorialManager::update() {
    if (!isTutorailActive) return;
    const engine::Input& input = engine::input();
    const float delta = engine::time().deltaTime();
    // Only input that moves both axes of a pair in the same frame counts.
    if (!touchDone && input.getAxis("Mouse X") != 0 && input.getAxis("Mouse Y") != 0) {
        // The time adds up over separate movements and is not reset between them: with a limit of
        // 2, three drags of 0.7 s are enough.
        touchTime += delta;
        if (touchTime > touchInputTime) {
            CompleteObjective(&transform());
            touchDone = true;
        }
    }
    if (!joyStickDone && input.getAxis("Horizontal") != 0 && input.getAxis("Vertical") != 0) {
        joyStickTime += delta;
        if (joyStickTime > joyStickInputTime) {
            CompleteObjective(&transform());
            // Each of the two input tests reports once, so one long movement cannot complete
            // several steps.
            joyStickDone = true;
        }
    }
}

// Lists the authored settings and the calls open to scene data; progress such as currentObjective
// and waiting is left out.
void TutorialManager::describe(engine::TypeBuilder<TutorialManager>& t) {
    t.field("touchInputTime", &TutorialManager::touchInputTime)
        .field("joyStickInputTime", &TutorialManager::joyStickInputTime)
        .field("tutorailObjectives", &TutorialManager::tutorailObjectives)
        .field("autoStart", &TutorialManager::autoStart)
        .field("tutorialDailog", &TutorialManager::tutorialDailog)
        .field("tutorailText", &TutorialManager::tutorailText)
        .field("OnTutorailCompletion", &TutorialManager::OnTutorailCompletion)
        .method("CompleteObjective", &TutorialManager::CompleteObjective)
        .method("CompleteCurrentObjective", &TutorialManager::CompleteCurrentObjective)
        .method("HideAllObjectives", &TutorialManager::HideAllObjectives);
}

} // namespace VornGameArchitecture
