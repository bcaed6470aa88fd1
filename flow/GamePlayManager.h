#pragma once

#include "flow/GamePlayHandler.h"

#include <string>

namespace VornGameArchitecture {

// The gameplay scene's controller, one per scene. It starts the level (spawning the chosen character
// and horse through the event bus), owns the gameplay screen's panels and fades, and offers the sound
// shortcuts that actors use.
class GamePlayManager : public GamePlayHandler {
public:
    // The manager of the current gameplay scene, registered at its start step.
    static inline engine::Ref<GamePlayManager> gamePlayManagerInstance;

    bool paused = false;

    // Time scale 1: a scene left while paused starts unpaused.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // The start step: registers the instance and, unless the active level opens with a cutscene,
    // starts that level.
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

    // Handlers of the level results (while enabled).
    void LevelPassed();
    void LevelFailed();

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
};

} // namespace VornGameArchitecture
