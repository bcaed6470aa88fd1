#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

namespace VornGameArchitecture {

// A level's objective, authored inside the level.
struct LevelObjective {
    std::string levelHeading;
    // Shown one after another by the objective display's typing.
    std::vector<std::string> levelDetailList;
    // The kill target; the level moves on when the kill counter equals it exactly, so a fractional
    // target is never met.
    float enemiesToKill = 0;
    // The enemies whose minimap markers are switched on for the ShowEnemies objective.
    std::vector<engine::Ref<engine::GameObject>> activeEnemiesInLevel;

    // Clears the kill target.
    void Reset();

    static void describe(engine::TypeBuilder<LevelObjective>& t);
};

} // namespace VornGameArchitecture
