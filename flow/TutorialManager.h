#pragma once

#include "flow/TutorialObjectives.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Text.h"

#include <vector>

namespace VornGameArchitecture {

// The first-play tutorial: its steps one after another, each showing an element and then an
// instruction (possibly freezing game time) until it is done, by enough look or joystick input or
// by the level's scene data, and for some until the player rides into a trigger volume. It runs while
// the store has no "TutorialLevelPlayed" key and writes that key when it finishes.
class TutorialManager : public engine::Behaviour {
public:
    static inline engine::Ref<TutorialManager> tutorailManagerInstance;

    float touchInputTime = 2;
    float joyStickInputTime = 1;
    std::vector<TutorialObjectives> tutorailObjectives;
    bool autoStart = false;
    engine::Ref<engine::GameObject> tutorialDailog;
    engine::Ref<ui::Text> tutorailText;
    engine::SceneEvent OnTutorailCompletion;
    // Index of the current step in tutorailObjectives, -1 before the first.
    int currentObjective = -1;
    bool isTutorailActive = false;
    bool waiting = false;
    bool joyStickDone = false;
    bool touchDone = false;
    float touchTime = 0;
    float joyStickTime = 0;
    std::vector<engine::Ref<engine::Transform>> objectiveAchievedList;

    void start() override;
    void update() override;
    void InitializeTutorial();
    // Marks the waiting step done; each reporter other than this manager counts once.
    void CompleteObjective(engine::Transform* currentTransform);
    // The same, reported by this manager itself (for scene bindings without an argument).
    void CompleteCurrentObjective();
    void HideAllObjectives();
    void ObjectiveCompleteActions(TutorialObjectives& step);
    // The step now running, or null.
    TutorialObjectives* current();

    static void describe(engine::TypeBuilder<TutorialManager>& t);

private:
    engine::Routine Tutorial();
    engine::Routine ShowStep(int index);
};

} // namespace VornGameArchitecture
