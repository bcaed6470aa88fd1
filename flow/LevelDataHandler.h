#pragma once

#include "flow/LevelObjective.h"
#include "flow/eLevelSelect.h"
#include "flow/eLevelType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace VornGameArchitecture {

// A level's authored data; the level controller derives from it.
class LevelDataHandler : public engine::Behaviour {
public:
    // The level's time limit in seconds (the level timer gets its seconds from the scene).
    int levelTotalTime = 0;
    eLevelSelect _currentLevel = eLevelSelect::Level_01;
    eLevelType _levelType = eLevelType::Escape;
    // Where the character is put at spawn.
    engine::Ref<engine::Transform> levelStartingPosition;
    // Where the horse is put at spawn.
    engine::Ref<engine::Transform> horseSpawnPosition;
    // The gun pickup, activated for the ShowGun minimap objective.
    engine::Ref<engine::GameObject> currentLevelGun;
    // The spawned character and horse (set at spawn).
    engine::Ref<engine::GameObject> currentGameCharacter;
    engine::Ref<engine::GameObject> currentGameHorse;
    // True once the enemies' minimap markers were switched on.
    bool isEnemyActive = false;
    int deadEnemiesCounter = 0;
    LevelObjective _levelObjectiveToAchieve;
    // A level that opens with a cutscene is started by the objective display, not at scene start.
    bool hasStartingCutScene = false;
    bool hasMiddleCutScene = false;
    bool hasEndingCutScene = false;
    // Cursor into cutSceneList; activating an entry starts that cutscene.
    int cutSceneIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> cutSceneList;
    // Cursor into dialogueList; activating an entry starts that conversation.
    int dialogueIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> dialogueList;

    static void describe(engine::TypeBuilder<LevelDataHandler>& t);
};

} // namespace VornGameArchitecture
