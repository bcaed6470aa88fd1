/*
 * Gives the engine's reflection the names of the gameplay screen's references, so that they can be
 * reached by name as well as by member. GamePlayManager registers this class as its base, so its
 * own description adds only what it introduces.
 */
#include "flow/GamePlayHandler.h"

namespace VornGameArchitecture {

// Each entry pairs a string with a member pointer. The compiler checks the pointer but not the
// string, so renaming a member leaves the old registered name in place until the string is changed
// too.
void GamePlayHandler::describe(engine::TypeBuilder<GamePlayHandler>& t) {
    t.field("gamePlayState", &GamePlayHandler::gamePlayState)
        .field("gamePlayersList", &GamePlayHandler::gamePlayersList)
        .field("gamePlayerHorsesList", &GamePlayHandler::gamePlayerHorsesList)
        .field("pausePanel", &GamePlayHandler::pausePanel)
        .field("rateUSPanel", &GamePlayHandler::rateUSPanel)
        .field("revivePanel", &GamePlayHandler::revivePanel)
        .field("objectivePanel", &GamePlayHandler::objectivePanel)
        .field("levelFailPanel", &GamePlayHandler::levelFailPanel)
        .field("gamePlayUIPanel", &GamePlayHandler::gamePlayUIPanel)
        .field("levelCompletePanel", &GamePlayHandler::levelCompletePanel)
        .field("fadeInPanel", &GamePlayHandler::fadeInPanel)
        .field("fadeOutPanel", &GamePlayHandler::fadeOutPanel)
        .field("fadeInOutPanel", &GamePlayHandler::fadeInOutPanel)
        .field("miniMap", &GamePlayHandler::miniMap)
        .field("compass", &GamePlayHandler::compass)
        .field("nextButton", &GamePlayHandler::nextButton)
        .field("scoreText", &GamePlayHandler::scoreText)
        .field("civilianCounterText", &GamePlayHandler::civilianCounterText)
        .field("mafiaCounterText", &GamePlayHandler::mafiaCounterText)
        .field("scoreImage", &GamePlayHandler::scoreImage)
        .field("timeImage", &GamePlayHandler::timeImage)
        .field("civilianImage", &GamePlayHandler::civilianImage)
        .field("mafiaImage", &GamePlayHandler::mafiaImage);
}

} // namespace VornGameArchitecture
