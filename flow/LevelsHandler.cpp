/*
 * Turns a level number into a running level. The number comes from the debug selection or from the
 * stored preference, and LoadLevel then activates the matching controller's object and publishes
 * it as activeLevel. The static instance is set before either path, so code that runs while the
 * level is being activated can already reach the registry.
 */
#include "flow/LevelsHandler.h"

#include "framework/PrefsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace VornGameArchitecture {

void LevelsHandler::start() {
    InitializeLevels();
}

int LevelsHandler::levelCount() const {
    // A level needs both its object under the registry and its controller in the list.
    return static_cast<int>(std::min(transform().childCount(), levelsList.size()));
}

void LevelsHandler::InitializeLevels() {
    levelHanderInstance = this;
    // The debug choice bypasses the preferences, so CURRENT_LEVEL_NO keeps its stored value and
    // may differ from the level shown.
    if (debugMode) {
        LoadLevel(static_cast<int>(selectLevel));
        return;
    }
    PrefsHandler& prefs = PrefsHandler::GetInstance();
    const int stored = prefs.CURRENT_LEVEL_NO();
    const int count = levelCount();
    // With ten levels, a stored 12 and an unlocked index of 3, level 3 is played. The count test
    // keeps clamp's upper bound from becoming -1, below its lower bound.
    if (count > 0 && (stored < 0 || stored >= count)) {
        // A number outside the level list (an old or damaged save) would leave the scene without a
        // level; resume where the player's progress stands instead.
        const int fallback = std::clamp(prefs.UNLOCKED_LEVELS_COUNT(), 0, count - 1);
        engine::Log::logWarning("LevelsHandler: stored level " + std::to_string(stored) +
                                " does not exist; playing level " + std::to_string(fallback) + " instead");
        prefs.CURRENT_LEVEL_NO(fallback);
        LoadLevel(fallback);
        return;
    }
    LoadLevel(stored);
}

void LevelsHandler::LoadLevel(int selectedLevel) {
    if (selectedLevel < 0 || selectedLevel >= static_cast<int>(transform().childCount())) return;
    // The list can be shorter than the child count, so both are checked before indexing.
    if (static_cast<std::size_t>(selectedLevel) >= levelsList.size()) return;
    const engine::Ref<LevelManager>& level = levelsList[static_cast<std::size_t>(selectedLevel)];
    if (!level) {
        engine::Log::logError("LevelsHandler: levelsList entry " + std::to_string(selectedLevel) +
                              " is not assigned");
        return;
    }
    level->gameObject().setActive(true);
    activeLevel = level;
    engine::Log::log("LevelsHandler: level " + std::to_string(selectedLevel) + " '" +
                     level->gameObject().name() + "' activated");
}

void LevelsHandler::describe(engine::TypeBuilder<LevelsHandler>& t) {
    t.field("debugMode", &LevelsHandler::debugMode)
        .field("selectLevel", &LevelsHandler::selectLevel)
        .field("activeLevel", &LevelsHandler::activeLevel)
        .field("levelsList", &LevelsHandler::levelsList)
        .method("InitializeLevels", &LevelsHandler::InitializeLevels)
        .method("LoadLevel", &LevelsHandler::LoadLevel);
}

} // namespace VornGameArchitecture
