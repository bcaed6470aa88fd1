/*
 * Registers the menu's authored references and settings with the engine's reflection under string
 * names, and holds no menu behaviour of its own.
 */
#include "flow/MainMenuHandler.h"

namespace VornGameArchitecture {

void MainMenuHandler::describe(engine::TypeBuilder<MainMenuHandler>& t) {
    // The compiler does not tie these strings to the members: renaming a field in C++ leaves its
    // registered name as it was, and a new field stays unregistered until it gets a line here.
    t.field("menuState", &MainMenuHandler::menuState)
        .field("mainMenuPanel", &MainMenuHandler::mainMenuPanel)
        .field("levelSelectionPanel", &MainMenuHandler::levelSelectionPanel)
        .field("loadingPanel", &MainMenuHandler::loadingPanel)
        .field("gameExitPanel", &MainMenuHandler::gameExitPanel)
        .field("levelLockedPanel", &MainMenuHandler::levelLockedPanel)
        .field("unlockedLevelCount", &MainMenuHandler::unlockedLevelCount)
        .field("unlockAllLevels", &MainMenuHandler::unlockAllLevels)
        .field("levelScrollBar", &MainMenuHandler::levelScrollBar)
        .field("levelLockedImages", &MainMenuHandler::levelLockedImages)
        .field("loadingBar", &MainMenuHandler::loadingBar)
        .field("characterLockingText", &MainMenuHandler::characterLockingText)
        .field("playersArray", &MainMenuHandler::playersArray)
        .field("characterSelectionPanel", &MainMenuHandler::characterSelectionPanel);
}

} // namespace VornGameArchitecture
