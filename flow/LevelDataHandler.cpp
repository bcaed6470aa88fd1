/*
 * Registers a level's data with the engine's reflection by name. LevelManager, which derives from
 * the class, adds its own entries on top and works on these fields while the level runs.
 */
#include "flow/LevelDataHandler.h"

namespace VornGameArchitecture {

// Authored settings and running state are registered side by side: the spawned character and
// horse, the kill counter and the two list cursors change during play, while the cutscene and
// dialogue lists they go with are only read by LevelManager.
void LevelDataHandler::describe(engine::TypeBuilder<LevelDataHandler>& t) {
    t.field("levelTotalTime", &LevelDataHandler::levelTotalTime)
        .field("_currentLevel", &LevelDataHandler::_currentLevel)
        .field("_levelType", &LevelDataHandler::_levelType)
        .field("levelStartingPosition", &LevelDataHandler::levelStartingPosition)
        .field("horseSpawnPosition", &LevelDataHandler::horseSpawnPosition)
        .field("currentLevelGun", &LevelDataHandler::currentLevelGun)
        .field("currentGameCharacter", &LevelDataHandler::currentGameCharacter)
        .field("currentGameHorse", &LevelDataHandler::currentGameHorse)
        .field("isEnemyActive", &LevelDataHandler::isEnemyActive)
        .field("deadEnemiesCounter", &LevelDataHandler::deadEnemiesCounter)
        .field("_levelObjectiveToAchieve", &LevelDataHandler::_levelObjectiveToAchieve)
        .field("hasStartingCutScene", &LevelDataHandler::hasStartingCutScene)
        .field("hasMiddleCutScene", &LevelDataHandler::hasMiddleCutScene)
        .field("hasEndingCutScene", &LevelDataHandler::hasEndingCutScene)
        .field("cutSceneIndex", &LevelDataHandler::cutSceneIndex)
        .field("cutSceneList", &LevelDataHandler::cutSceneList)
        .field("dialogueIndex", &LevelDataHandler::dialogueIndex)
        .field("dialogueList", &LevelDataHandler::dialogueList);
}

} // namespace VornGameArchitecture
