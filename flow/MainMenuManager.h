#pragma once

#include "flow/MainMenuHandler.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"

#include <memory>

namespace VornGameArchitecture {

// The main menu's controller: the main panel or (after a level's next button) the level selection,
// lock icons from the stored progress, level choice and the character browser, the locked-level
// message, the loading panel with its bar while the gameplay scene loads, the back key, the exit
// dialog, the store and privacy links, and the menu's banner and interstitials.
class MainMenuManager : public MainMenuHandler {
public:
    static inline engine::Ref<MainMenuManager> mainMenuManagerInstance;

    std::shared_ptr<engine::AsyncOperation> async;
    int playerIndex = 0;
    int startIndex = 0;
    int endIndex = 2;

    // Time scale 1.
    void awake() override;
    void start() override;
    void update() override;
    // Top banner, the instance, the first panel, the unlock switch and the lock icons.
    void InitMenuItems();
    // unlockedLevelCount from the stored progress; hides the lock icons of the playable levels.
    void CheckUnLockLevelCount();
    // Hides `panelToActive` when it is already shown; otherwise shows it alone of the four.
    void EnableMenuPanel(engine::GameObject* panelToActive);
    void OpenMainMenuPanel();
    // Asks for an interstitial on the first opening after the main panel.
    void OpenLevelSelectionPanel();
    void SelectLevel(int selectedLevelNo);
    // Loads the chosen level when it is playable, otherwise shows the locked-level panel.
    void LoadLevel();
    void OpenCharacterSelectionPanel();
    void ShowOrHideLevelLockedPanel(bool lockState);
    void Next();
    void Prev();
    // Stores the character of the first five levels, then shows the loading panel, asks for an
    // interstitial, waits 5 s and loads the gameplay scene. A second call while loading does nothing.
    void LoadScene();
    void ShowOrHideQuitDailog(bool changeState);
    void QuitApplication();
    void OpenMoreAppsLink();
    void PrivacyPolicy();
    void PlayButtonSFX();
    // The device back key, by menu state.
    void QuitGame();

    static void describe(engine::TypeBuilder<MainMenuManager>& t);

    // The wait before the gameplay scene loads, and the share of the bar it fills.
    static constexpr float loadingWaitSeconds = 5;
    static constexpr float waitShare = 0.7f;

private:
    engine::Routine LoadingRoutine();
    void showOnly(int index);
};

} // namespace VornGameArchitecture
