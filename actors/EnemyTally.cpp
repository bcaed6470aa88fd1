/*
 * Polls a level's kill counter after each frame's updates and rewrites the label when the number
 * changes.
 */
#include "actors/EnemyTally.h"

#include "flow/LevelManager.h"

#include <cmath>
#include <string>

void EnemyTally::describe(engine::TypeBuilder<EnemyTally>& t) {
    t.field("level", &EnemyTally::level).field("counterText", &EnemyTally::counterText);
}

void EnemyTally::lateUpdate() {
    if (!level || !counterText) return;
    const int kills = level->deadEnemiesCounter;
    // shown_ starts at -1, so a count of 0 is still written the first time; a changed target alone
    // does not refresh the text.
    if (kills == shown_) return;
    shown_ = kills;
    const int target = static_cast<int>(std::lround(level->_levelObjectiveToAchieve.enemiesToKill));
    counterText->text = std::to_string(kills) + "/" + std::to_string(target);
}
