#pragma once

#include "flow/GamePlayHandler.h"

#include <string>

namespace VornGameArchitecture {

// The gameplay scene's controller, one per scene. It starts the level (spawning the chosen character
// and horse through the event bus), owns the gameplay screen's panels and fades, pauses and resumes
// through the time scale, runs the level-passed and level-failed sequences (fade, rectangle banner,
// interstitial, result or rating panel, music, progression event), offers restart, home and next,
// and the sound shortcuts that actors use.
class GamePlayManager : public GamePlayHandler {
public:
    // The manager of the current gameplay scene, registered at its start step.
    static inline engine::Ref<GamePlayManager> gamePlayManagerInstance;

    bool paused = false;

    // Time scale 1: a scene left while paused starts unpaused.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // The start step: hides the rectangle banner, registers the instance, starts the active level
    // unless it opens with a cutscene, and sends the progression Start event with the level number.
    void start() override;
    void InitializeGamePlayItems();

    // Hides the six switchable panels, then shows `panelToActive` (when there is one).
    void EnableGamePlayPanel(engine::GameObject* panelToActive);
    void ShowObjectivePanel();
    void FadeIn();
    void FadeOut();
    void FadeInOut();

    // The in-play interface on, then the character, then its horse. An empty reference met on the way
    // is raised as a missing-reference error for the caller.
    void StartGame();
    // Spawns the character at the stored index through the bus, releases the camera 2 s later, and
    // points the minimap and compass at the character. An index with no character falls back to the
    // first one.
    void SpawnPlayer();
    // Spawns the horse of the same index through the bus.
    void SpawnHorse();
    // Toggles the third-person camera's lock (authored locked, so the first call releases it).
    void UnLockCamera();
    // Sends the mounted enemies off, in level 1 only.
    void ActiveStartMarch();
    // "ShowGun" and "ShowHorse" name their objective; any other text shows the enemies.
    void ActiveObjectiveOnMiniMap(const std::string& miniMapObjective);
    void InvokeLevelFail();

    // The pause button: pauses when running, resumes when paused.
    void Paused();
    // Interstitial, pause panel, rectangle banner, time scale 0.
    void OnPaused();
    // Pause panel and rectangle banner away, time scale 1, design event.
    void OnResumed();
    // Reloads the gameplay scene; from the pause panel with a design event.
    void RestartGame(bool isFromPause);
    void OpenMainMenuScene(bool isFromPause);
    // Back to the main menu, which then opens straight on the level selection.
    void OpenNextLevel();
    // Stores that the player rated, opens the store page and shows the complete panel.
    void OpenRateUsLink();
    void CloseRateUsPanel();
    void OpenRevivePanel();
    void CloseRevivePanel();

    // Handlers of the level results (while enabled): fade and rectangle banner at once, then the
    // activities 2 s after a pass and 3 s after a failure (game time).
    void LevelPassed();
    void LevelFailed();
    void LevelCompleteActivities();
    void LevelFailActivities();
    // Counts the completion; the rating request on the second one in a row, otherwise the complete
    // panel; no next button after the last level.
    void UIChangesOnLevelComplete();
    void UIChangesOnLevelFail();

    // Whether StartGame has run in this scene.
    bool gameStarted() const { return gameStarted_; }

    // Sound shortcuts (2D one-shots); each does nothing when the scene has no sound manager.
    void PlayButtonSFX();
    void PlayItemPickSound();
    void PlayHurtSound();
    void PlayGorillaHurtSound();
    void PlayDeathSound();
    void PlayGorillaDeathSound();
    // Plays `soundName` as the looping background music.
    void PlayLevelCompleteOrFailSFX(const std::string& soundName);

    static void describe(engine::TypeBuilder<GamePlayManager>& t);

private:
    // The stored character index when it names a character of the list, otherwise 0 (with a warning
    // when `warn`).
    int playerIndex(bool warn) const;
    void playSound(const char* name);
    // Hides the active level's object, which disables its controller.
    void hideActiveLevel();

    // The character that was spawned last (hidden again when the level is passed).
    engine::Ref<engine::GameObject> spawnedCharacter_;
    bool gameStarted_ = false;
};

} // namespace VornGameArchitecture
