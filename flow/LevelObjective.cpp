/*
 * Clears the kill target and ties the objective's fields to their names for reflection; Reset
 * leaves the heading, detail texts and enemy list untouched.
 */
#include "flow/LevelObjective.h"

namespace VornGameArchitecture {

void LevelObjective::Reset() {
    enemiesToKill = 0;
}

void LevelObjective::describe(engine::TypeBuilder<LevelObjective>& t) {
    t.field("levelHeading", &LevelObjective::levelHeading)
        .field("levelDetailList", &LevelObjective::levelDetailList)
        .field("enemiesToKill", &LevelObjective::enemiesToKill)
        .field("activeEnemiesInLevel", &LevelObjective::activeEnemiesInLevel);
}

} // namespace VornGameArchitecture
