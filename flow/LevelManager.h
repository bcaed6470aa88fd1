#pragma once

#include "flow/LevelDataHandler.h"
#include "flow/MiniMapObjective.h"
#include "platform/engine/Routine.h"

#include <string>
#include <vector>

namespace VornGameArchitecture {

// The controller of one level, on the level's object. Only the level the registry activated is
// enabled; while enabled it listens on the event bus for the spawns, the minimap objectives and the
// level results. It places the spawned character and horse, counts kills against the objective,
// releases the level's conversations and cutscenes through its cursors and unlocks the next level
// when the level is passed.
class LevelManager : public LevelDataHandler {
public:
    // Cleared each time the controller is enabled; nothing reads it.
    bool _levelFailed = false;

    void onEnable() override;
    void onDisable() override;

    // Event handlers.
    // Records the character (here and as the current player), puts it at the level's start point
    // and activates it.
    void SpawnPlayer(engine::GameObject* selectedPlayer);
    // Records the horse (here and as the current player's horse) and puts it at the horse spawn
    // point; it is not activated here.
    void SpawnHorse(engine::GameObject* selectedHorse);
    // ShowGun activates the gun, ShowHorse the horse; ShowEnemies enables the minimap markers of the
    // objective's enemies, once.
    void ActiveObjectiveOnMiniMap(MiniMapObjective miniMapObjective);
    // Unlocks the next level when the current one is the highest unlocked (replays change nothing).
    void LevelPassed();
    void LevelFailed();

    // Starts play through the gameplay manager. An empty scene reference met on the way is written
    // to the log in red and play does not start until another call succeeds.
    void InitializeLevel();
    // After `timeToWait` seconds of game time, starts the conversation at the dialogue cursor.
    void ActiveNextDialogue(float timeToWait);
    engine::Routine ActiveDialogues(float timeToWait);
    // The objective's heading, or a reminder to author one when it is empty.
    std::string GetLevelHeading() const;
    const std::vector<std::string>& GetLevelDetails() const;

    // Scene entries.
    // One call per counted kill; at the kill target continues by level number: level 0 starts the
    // next conversation 2 s later, level 1 plays the next cutscene 2 s later, level 3 the cutscene at
    // the cursor 2 s later, any other level is passed at once.
    void InvokeLevelComplete();
    // In level 0, three kills in: the next cutscene 2 s later.
    void CheckForCutScene();
    // Moves the cutscene cursor on by one, starts the cutscene there, and moves it on again.
    void PlayCutScene();
    // Starts the cutscene at the cursor without moving it.
    void PlayLevelCutScene();
    void LevelCompleteInvoke();
    void LevelCompanionAITargetInvoke();
    // Hands the player's horse to its AI: follower and navigation agent on, manual input off.
    void SetAIOfHorse();

    static void describe(engine::TypeBuilder<LevelManager>& t);

private:
    void activateListEntry(const std::vector<engine::Ref<engine::GameObject>>& list, int index);
};

} // namespace VornGameArchitecture
