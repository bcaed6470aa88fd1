#pragma once

namespace VornGameArchitecture {

// Where the main menu is. The menu enters MainMenu, LevelSelection, CharaccterSelection and Loading.
enum class MenuState {
    MainMenu = 0,
    LevelSelection = 1,
    LevelLocked = 2,
    Exit = 3,
    CharacterLocked = 4,
    CharaccterSelection = 5,
    Loading = 6
};

} // namespace VornGameArchitecture
