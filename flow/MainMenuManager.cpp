/*
 * Runs the main menu as a small state machine: menuState records the screen, EnableMenuPanel
 * switches the panels, and the back key reads the state to find the way back. A level choice is
 * written to the stored preferences and read from there by the lock tests and the loader, so
 * SelectLevel has to run before LoadLevel or OpenCharacterSelectionPanel. LoadScene sets the
 * Loading state and starts a routine that waits, begins the asynchronous load and leaves its
 * handle in async, from which update moves the bar.
 */
#include "flow/MainMenuManager.h"

#include "ads/AdsManagerWrapper.h"
#include "ads/AndroidStoreManager.h"
#include "ads/StoreSettings.h"
#include "framework/GameConstants.h"
#include "framework/PrefsHandler.h"
#include "framework/SoundManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/services/analytics/Analytics.h"

#include <algorithm>

namespace VornGameArchitecture {

namespace {
// With no ads manager present the request is skipped and the menu carries on.
void interstitial() {
    if (auto manager = AdsManagerWrapper::Instance) manager->ShowInterstitial(false);
}
} // namespace

void MainMenuManager::awake() {
    engine::time().setTimeScale(1);
}

void MainMenuManager::start() {
    InitMenuItems();
}

void MainMenuManager::InitMenuItems() {
    if (auto manager = AdsManagerWrapper::Instance)
        manager->ShowBanner(ads::ScreenAnchor::Top, manager->adaptiveSize);
    mainMenuManagerInstance = this;
    if (GameConstants::TO_NEXT_LEVEL) {
        // Cleared on use, so the next entry into the menu opens on the main panel unless the flag
        // is set again.
        GameConstants::TO_NEXT_LEVEL = false;
        menuState = MenuState::LevelSelection;
        OpenLevelSelectionPanel();
    } else {
        GameConstants::levelSelectionAdcheck = true;
        OpenMainMenuPanel();
    }
    // Written before the check below reads the count, so the lock icons already reflect it.
    if (unlockAllLevels) PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(4);
    CheckUnLockLevelCount();
}

void MainMenuManager::CheckUnLockLevelCount() {
    // The stored number is the highest playable level, hence the + 1: a stored 2 gives 3, and the
    // icons of levels 0, 1 and 2 are hidden. Icons are never shown again here.
    unlockedLevelCount = PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT() + 1;
    // A negative count is raised to 0 before the cast; as an unsigned number it would be huge and
    // the icons of the whole list would be hidden.
    const std::size_t shown =
        std::min(static_cast<std::size_t>(std::max(unlockedLevelCount, 0)), levelLockedImages.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (levelLockedImages[i]) levelLockedImages[i]->gameObject().setActive(false);
}

void MainMenuManager::EnableMenuPanel(engine::GameObject* panelToActive) {
    // A panel already shown is hidden and the call ends there, so a second call for the same panel
    // closes it and leaves the others as they are.
    if (panelToActive && panelToActive->activeSelf()) {
        panelToActive->setActive(false);
        return;
    }
    for (auto* panel :
         {&mainMenuPanel, &levelSelectionPanel, &loadingPanel, &gameExitPanel, &characterSelectionPanel})
        if (*panel) (*panel)->setActive(false);
    // With null nothing is shown after the hiding, which OpenCharacterSelectionPanel uses to clear
    // the screen.
    if (panelToActive) panelToActive->setActive(true);
}

void MainMenuManager::OpenMainMenuPanel() {
    // Arms the interstitial again. Going on to the level selection uses it up, so coming back
    // there from the character browser does not ask for another.
    GameConstants::levelSelectionAdcheck = true;
    menuState = MenuState::MainMenu;
    EnableMenuPanel(mainMenuPanel.get());
}

void MainMenuManager::OpenLevelSelectionPanel() {
    if (GameConstants::levelSelectionAdcheck) {
        interstitial();
        GameConstants::levelSelectionAdcheck = false;
    }
    menuState = MenuState::LevelSelection;
    EnableMenuPanel(levelSelectionPanel.get());
}

void MainMenuManager::SelectLevel(int selectedLevelNo) {
    // The level already loading stays the one that loads.
    if (menuState == MenuState::Loading) return;
    PrefsHandler::GetInstance().CURRENT_LEVEL_NO(selectedLevelNo);
}

void MainMenuManager::LoadLevel() {
    // Level numbers start at 0: with an unlocked count of 3, levels 0 to 2 load and level 3 brings
    // up the message.
    if (PrefsHandler::GetInstance().CURRENT_LEVEL_NO() < unlockedLevelCount)
        LoadScene();
    else
        ShowOrHideLevelLockedPanel(true);
}

void MainMenuManager::OpenCharacterSelectionPanel() {
    if (PrefsHandler::GetInstance().CURRENT_LEVEL_NO() >= unlockedLevelCount)
        ShowOrHideLevelLockedPanel(true);
    else {
        menuState = MenuState::CharaccterSelection;
        // Without this panel only the state changes, and the back key still leads to the level
        // selection.
        if (characterSelectionPanel) {
            EnableMenuPanel(nullptr);
            characterSelectionPanel->setActive(true);
        }
    }
}

void MainMenuManager::ShowOrHideLevelLockedPanel(bool lockState) {
    if (levelLockedPanel) levelLockedPanel->setActive(lockState);
}

void MainMenuManager::showOnly(int index) {
    // Hides the whole range and not just the previous model, so one left active in the scene goes
    // as well. An index outside the list then leaves none of them shown.
    for (int i = 0; i <= endIndex && i < static_cast<int>(playersArray.size()); ++i)
        if (auto& player = playersArray[static_cast<std::size_t>(i)]) player->setActive(false);
    if (index >= 0 && index < static_cast<int>(playersArray.size()))
        if (auto& player = playersArray[static_cast<std::size_t>(index)]) player->setActive(true);
}

void MainMenuManager::Next() {
    // Stops at the end and does not wrap: with endIndex 2, playerIndex goes 0, 1, 2 and stays
    // there.
    if (playerIndex >= endIndex) return;
    showOnly(++playerIndex);
}

void MainMenuManager::Prev() {
    if (playerIndex <= startIndex) return;
    showOnly(--playerIndex);
}

void MainMenuManager::LoadScene() {
    // A second press while the first load waits would start a second load.
    if (menuState == MenuState::Loading) return;
    PrefsHandler& prefs = PrefsHandler::GetInstance();
    switch (prefs.CURRENT_LEVEL_NO()) {
    case 0:
    case 2:
    case 3:
        prefs.CURRENT_PLAYER_INDEX(0);
        break;
    case 1:
    case 4:
        prefs.CURRENT_PLAYER_INDEX(1);
        break;
    // Any other level keeps the character index that is already stored.
    default:
        break;
    }
    // Set before the routine starts, because the guard above and SelectLevel test it to refuse
    // further presses, and QuitGame ignores the back key in this state.
    menuState = MenuState::Loading;
    startRoutine(LoadingRoutine());
}

engine::Routine MainMenuManager::LoadingRoutine() {
    EnableMenuPanel(loadingPanel.get());
    interstitial();
    // The bar creeps over the first part of its length during the wait, so the player sees it move;
    // the load itself fills the rest.
    for (float waited = 0; waited < loadingWaitSeconds; waited += engine::time().deltaTime()) {
        // Halfway, at 2.5 s, this gives 0.7 * 2.5 / 5 = 0.35. The wait ends before the bar passes
        // 0.7, where update takes over.
        if (loadingBar) loadingBar->setValue(waitShare * waited / loadingWaitSeconds);
        co_await engine::NextFrame{};
    }
    // Until this assignment async is empty and update leaves the bar alone.
    async = engine::sceneManager().loadSceneAsync(GameConstants::GAME_PLAY_SCENE);
}

void MainMenuManager::ShowOrHideQuitDailog(bool changeState) {
    if (gameExitPanel) gameExitPanel->setActive(changeState);
}

void MainMenuManager::QuitApplication() {
    analytics::Analytics::addDesignEvent("UI/UX:Exit Panel:Yes Button Pressed");
    engine::application().quit();
}

void MainMenuManager::OpenMoreAppsLink() {
    AndroidStoreManager::GetInstance().OpenMoreAppsLink();
}

void MainMenuManager::PrivacyPolicy() {
    const std::string address = StoreSettings::Address("PRIVACY_POLICY_URL");
    if (address.empty()) {
        engine::Log::logWarning("MainMenuManager: no privacy policy address in the settings");
        return;
    }
    engine::application().openURL(address);
}

void MainMenuManager::PlayButtonSFX() {
    if (auto sounds = SoundManager::instance) sounds->PlaySound("Button", true);
}

void MainMenuManager::update() {
    // At a load progress of 0.5 the bar stands at 0.7 + 0.3 * 0.5 = 0.85.
    if (async && !async->isDone() && loadingBar)
        loadingBar->setValue(waitShare + (1 - waitShare) * async->progress());
    if (engine::input().getKeyDown("Escape")) QuitGame();
}

void MainMenuManager::QuitGame() {
    switch (menuState) {
    case MenuState::CharaccterSelection:
        OpenLevelSelectionPanel();
        break;
    case MenuState::LevelSelection:
        OpenMainMenuPanel();
        break;
    case MenuState::MainMenu:
        // The exit dialog has no state of its own here: menuState stays MainMenu, so the panel's
        // visibility decides whether the key opens or closes it.
        if (gameExitPanel && gameExitPanel->activeSelf()) {
            gameExitPanel->setActive(false);
            analytics::Analytics::addDesignEvent("UI/UX:Exit Panel:No Button Pressed");
        } else if (gameExitPanel) {
            gameExitPanel->setActive(true);
        }
        break;
    // The remaining states, Loading among them, ignore the key.
    default:
        break;
    }
}

void MainMenuManager::describe(engine::TypeBuilder<MainMenuManager>& t) {
    t.base<MainMenuHandler>()
        .field("playerIndex", &MainMenuManager::playerIndex)
        .field("startIndex", &MainMenuManager::startIndex)
        .field("endIndex", &MainMenuManager::endIndex)
        .method("OpenMainMenuPanel", &MainMenuManager::OpenMainMenuPanel)
        .method("OpenLevelSelectionPanel", &MainMenuManager::OpenLevelSelectionPanel)
        .method("SelectLevel", &MainMenuManager::SelectLevel)
        .method("LoadLevel", &MainMenuManager::LoadLevel)
        .method("OpenCharacterSelectionPanel", &MainMenuManager::OpenCharacterSelectionPanel)
        .method("ShowOrHideLevelLockedPanel", &MainMenuManager::ShowOrHideLevelLockedPanel)
        .method("Next", &MainMenuManager::Next)
        .method("Prev", &MainMenuManager::Prev)
        .method("LoadScene", &MainMenuManager::LoadScene)
        .method("ShowOrHideQuitDailog", &MainMenuManager::ShowOrHideQuitDailog)
        .method("QuitApplication", &MainMenuManager::QuitApplication)
        .method("OpenMoreAppsLink", &MainMenuManager::OpenMoreAppsLink)
        .method("PrivacyPolicy", &MainMenuManager::PrivacyPolicy)
        .method("PlayButtonSFX", &MainMenuManager::PlayButtonSFX)
        .method("QuitGame", &MainMenuManager::QuitGame);
}

} // namespace VornGameArchitecture
