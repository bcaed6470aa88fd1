#pragma once

#include "flow/MenuState.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <vector>

namespace VornGameArchitecture {

// The main menu scene's authored references; the main menu manager derives from it.
class MainMenuHandler : public engine::Behaviour {
public:
    MenuState menuState = MenuState::MainMenu;
    // The four switchable panels ...
    engine::Ref<engine::GameObject> mainMenuPanel;
    engine::Ref<engine::GameObject> levelSelectionPanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> gameExitPanel;
    // ... and the locked-level message, shown and hidden on its own.
    engine::Ref<engine::GameObject> levelLockedPanel;
    // Playable levels are 0 to unlockedLevelCount - 1.
    int unlockedLevelCount = 1;
    // Opens at least levels 0 to 4 at menu start.
    bool unlockAllLevels = false;
    // Moved by the player only.
    engine::Ref<ui::Scrollbar> levelScrollBar;
    // The lock icon of each level button, index = level number.
    std::vector<engine::Ref<ui::Image>> levelLockedImages;
    engine::Ref<ui::Slider> loadingBar;
    engine::Ref<ui::Text> characterLockingText;
    // The character models of the character browser.
    std::vector<engine::Ref<engine::GameObject>> playersArray;
    // Optional: the character browser's panel. When set, opening the browser shows it and every
    // switch of the four panels hides it, so that the back key's return to the level selection
    // leaves one screen up.
    engine::Ref<engine::GameObject> characterSelectionPanel;

    static void describe(engine::TypeBuilder<MainMenuHandler>& t);
};

} // namespace VornGameArchitecture
