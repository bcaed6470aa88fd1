/*
 * Brackets one cutscene state with its camera switch and events. The camera object changes before
 * the event is raised, so OnStart listeners find it on and OnEnd listeners find it off;
 * CutSceneManager supplies the timing.
 */
#include "cinematics/CutSceneState.h"

namespace Zell::CutScene {

void CutSceneState::StartState() {
    if (vCam) vCam->setActive(true);
    OnStart.invoke();
}

void CutSceneState::EndState() {
    if (vCam) vCam->setActive(false);
    OnEnd.invoke();
}

void CutSceneState::describe(engine::TypeBuilder<CutSceneState>& t) {
    t.field("StateTime", &CutSceneState::StateTime)
        .field("DoSomeThingAfter", &CutSceneState::DoSomeThingAfter)
        .field("vCam", &CutSceneState::vCam)
        .field("texts", &CutSceneState::texts)
        .field("DoSomeThing", &CutSceneState::DoSomeThing)
        .field("OnStart", &CutSceneState::OnStart)
        .field("OnEnd", &CutSceneState::OnEnd);
}

} // namespace Zell::CutScene
