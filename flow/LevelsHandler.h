#pragma once

#include "flow/LevelManager.h"
#include "flow/eLevelSelect.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <vector>

namespace VornGameArchitecture {

// The level registry: its object is the parent of the ten level objects, authored inactive in level
// order. Before the first frame it activates the level the player selected; the rest of the scene
// reaches the running level through `levelHanderInstance` and `activeLevel`.
class LevelsHandler : public engine::Behaviour {
public:
    // Starts before the gameplay manager, which expects the level to be active already.
    static constexpr int executionOrder = -100;

    // The registry of the current gameplay scene (reads as absent once that scene is gone).
    static inline engine::Ref<LevelsHandler> levelHanderInstance;

    // When set, `selectLevel` is activated whatever is stored.
    bool debugMode = false;
    eLevelSelect selectLevel = eLevelSelect::Level_01;
    engine::Ref<LevelManager> activeLevel;
    // The level controllers in level order (index = level number).
    std::vector<engine::Ref<LevelManager>> levelsList;

    void start() override;

    // Registers this registry and loads the debug level or the stored one. A stored number that names
    // no level falls back to the highest unlocked level that exists, and that number is stored as the
    // current level so the rest of the level agrees with what is shown.
    void InitializeLevels();
    // Activates level `selectedLevel` and makes it the active level; a number that names no level
    // object changes nothing.
    void LoadLevel(int selectedLevel);

    static void describe(engine::TypeBuilder<LevelsHandler>& t);

private:
    int levelCount() const;
};

} // namespace VornGameArchitecture
