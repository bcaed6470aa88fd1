#pragma once

namespace VornGameArchitecture {

// Which screen of the gameplay scene is up.
enum class GamePlayState {
    Objective = 0,
    GamePlay = 1,
    PauseScreen = 2,
    LevelFail = 3,
    LevelComplete = 4,
    RateUs = 5,
};

} // namespace VornGameArchitecture
