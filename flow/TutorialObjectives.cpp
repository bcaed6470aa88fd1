/*
 * Describes the fields of a tutorial step to the reflection system, so that steps can be authored
 * as scene data.
 */
#include "flow/TutorialObjectives.h"

namespace VornGameArchitecture {

void TutorialObjectives::describe(engine::TypeBuilder<TutorialObjectives>& t) {
    // The strings are separate from the member names: renaming a member in C++ does not rename the
    // field in the data.
    t.field("objectiveUI", &TutorialObjectives::objectiveUI)
        .field("messageText", &TutorialObjectives::messageText)
        .field("waitAtStart", &TutorialObjectives::waitAtStart)
        .field("waitForMSG", &TutorialObjectives::waitForMSG)
        .field("Pause", &TutorialObjectives::Pause)
        .field("AutoContinue", &TutorialObjectives::AutoContinue)
        .field("OnObjectiveStart", &TutorialObjectives::OnObjectiveStart)
        .field("OnObjectiveComplete", &TutorialObjectives::OnObjectiveComplete);
}

} // namespace VornGameArchitecture
