#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <string>

// Scene names, tags, store-page links and a few process-wide flags and references. They live in
// memory for the whole process, start with these values on each launch and are never persisted.
class GameConstants {
public:
    GameConstants() = delete;

    static inline const std::string SPLASH_SCENE = "SplashScene";
    static inline const std::string FTUE_SCENE = "FtueScene";
    static inline const std::string MAIN_MENU_SCENE = "MainMenuScene";
    static inline const std::string GAME_PLAY_SCENE = "GamePlayScene";

    static inline std::string MAIN_MENU_SCREEN = "Main Menu Screen";
    static inline std::string GAME_PLAY_SCREEN = "Gameplay Screen";
    static inline std::string EXIT_SCREEN = "Exit Screen";
    static inline std::string LEVEL_SELECTIONN_SCREEN = "Level Selection Screen";
    static inline std::string GAMEOVER_SCREEN = "Gameover Screen";
    static inline std::string PAUSE_SCREEN = "Pause Screen";

    // Set by the gameplay screen's next-level button; the main menu then opens on level selection.
    static inline bool TO_NEXT_LEVEL = false;
    static inline bool IS_KYEBOARD_CONTROL = true;
    static inline bool IS_TUTORIAL_LEVEL = false;
    // Gate of the main menu's level-selection interstitial.
    static inline bool levelSelectionAdcheck = true;

    // The last spawned character and its horse; they keep pointing at them after their scene is
    // unloaded (reading as absent) until the next spawn overwrites them.
    static inline engine::Ref<engine::GameObject> CURRENT_PLAYER;
    static inline engine::Ref<engine::GameObject> CURRENT_PLAYER_HORSE;

    static inline const std::string PLAYER_TAG = "Player";
    static inline const std::string ENEMEY_TAG = "Enemy";
    static inline const std::string CHECKPOINT_TAG = "CheckPoint";

    // Store-page settings of the deployed app. The defaults below are replaced at start-up from the
    // game's settings through ApplyStoreSettings.
    static inline std::string MORE_APPS_URL = "market://search?q=pub:Sundown%20Games";
    static inline std::string PACKAGE_NAME = "com.sundown.game";
    static inline std::string APP_DETAILS_PAGE = "market://details";
    // The app-details page with query id = PACKAGE_NAME followed by "&hl=en".
    static inline std::string RATE_US_LINK = APP_DETAILS_PAGE + "?id=" + PACKAGE_NAME + "&hl=en";

    // Replaces the store-page settings and rebuilds RATE_US_LINK from them. Empty arguments keep the
    // current value.
    static void ApplyStoreSettings(const std::string& moreAppsUrl, const std::string& packageName,
                                   const std::string& appDetailsPage);
};
