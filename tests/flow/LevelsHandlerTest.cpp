/*
 * Checks which level the registry activates and how its static instance behaves when the scene
 * goes away. Each case stores preferences, loads the generated scene and compares the active level
 * with the full list of active level objects, so a second level left on is caught too. Stored
 * numbers are zero-based and object names one-based.
 */
#include "GameplaySceneFixture.h"

#include "framework/PrefsHandler.h"

namespace {

using flowtest::GameplayScene;
using flowtest::SceneOptions;

class LevelRegistry : public GameplayScene {
protected:
    // Returns the names in child order, so a failed comparison shows which extra level was active.
    std::vector<std::string> activeLevels() {
        std::vector<std::string> names;
        for (engine::Transform* child : find("Levels").transform().children())
            if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name());
        return names;
    }
};

TEST_F(LevelRegistry, ActivatesOnlyTheSelectedLevelBeforeTheFirstFrame) {
    struct Case {
        bool debugMode;
        const char* selectLevel;
        int stored;
        const char* expected;
    };
    // Without debug mode the stored number decides: 2 gives Level_03. With it, selectLevel wins
    // and the stored 7 is ignored.
    for (const Case& c : {Case{false, "Level_01", 0, "Level_01"}, Case{false, "Level_01", 2, "Level_03"},
                          Case{false, "Level_01", 9, "Level_10"}, Case{true, "Level_04", 7, "Level_04"},
                          Case{true, "Level_04", 0, "Level_04"}}) {
        prefs().setInt("CurrentLevelNo", c.stored);
        loadAndStart({.debugMode = c.debugMode, .selectLevel = c.selectLevel});
        ASSERT_NE(activeLevel(), nullptr);
        EXPECT_EQ(activeLevel()->gameObject().name(), c.expected) << c.stored;
        EXPECT_EQ(activeLevels(), std::vector<std::string>{c.expected}) << c.stored;
        EXPECT_TRUE(activeLevel()->isActiveAndEnabled());
    }
}

TEST_F(LevelRegistry, AStoredLevelThatDoesNotExistResumesAtTheHighestUnlockedLevel) {
    struct Case {
        int stored;
        int unlocked;
        const char* expected;
        int storedAfter;
    };
    // The unlocked count doubles as the number of the highest unlocked level: 3 resumes at
    // Level_04. With all ten passed the count is 10, which has no level, so it is capped to 9 and
    // resumes at Level_10.
    for (const Case& c : {Case{-1, 0, "Level_01", 0}, Case{10, 3, "Level_04", 3}, Case{57, 10, "Level_10", 9},
                          Case{-4, 6, "Level_07", 6}}) {
        prefs().setInt("CurrentLevelNo", c.stored);
        prefs().setInt("UnlockLevelsCount", c.unlocked);
        loadAndStart();
        ASSERT_NE(activeLevel(), nullptr) << c.stored;
        EXPECT_EQ(activeLevel()->gameObject().name(), c.expected) << c.stored;
        EXPECT_EQ(activeLevels().size(), 1u);
        // The level shown and the stored level agree, so passing it unlocks the right one.
        EXPECT_EQ(PrefsHandler::GetInstance().CURRENT_LEVEL_NO(), c.storedAfter);
        EXPECT_TRUE(world.log().contains("does not exist")) << c.stored;
        // And play starts: the character is at that level's start.
        EXPECT_TRUE(find("Players/Player_A").activeSelf());
    }
}

TEST_F(LevelRegistry, LoadLevelOutsideTheLevelObjectsActivatesNothing) {
    loadAndStart({.levels = 3});
    auto registry = VornGameArchitecture::LevelsHandler::levelHanderInstance;
    ASSERT_TRUE(registry);
    // Drops the level chosen at start, so a non-null value afterwards could only come from
    // LoadLevel.
    registry->activeLevel.reset();
    // With three levels the valid numbers are 0 to 2, so 3 is the first one past the end.
    for (int number : {3, 4, 100, -1}) {
        registry->LoadLevel(number);
        EXPECT_FALSE(registry->activeLevel) << number;
    }
    // Level_01 was activated at start and stays on: neither clearing the reference nor a rejected
    // number switches a level off.
    EXPECT_EQ(activeLevels(), std::vector<std::string>{"Level_01"});
}

TEST_F(LevelRegistry, TheStaticInstanceReadsAsAbsentOnceTheSceneIsGone) {
    loadAndStart();
    ASSERT_TRUE(VornGameArchitecture::LevelsHandler::levelHanderInstance);
    world.engine().scenes().loadSceneFromText("Empty", R"({ "format": 1, "objects": [] })");
    // The steps let the scene change complete before the static references are tested; they must
    // then read as empty and not point at destroyed objects.
    world.steps(2);
    EXPECT_FALSE(VornGameArchitecture::LevelsHandler::levelHanderInstance);
    EXPECT_FALSE(VornGameArchitecture::GamePlayManager::gamePlayManagerInstance);
}

} // namespace
