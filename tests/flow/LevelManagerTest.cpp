/*
 * Drives one level through its whole life: kills are reported, cutscenes and conversations follow,
 * minimap objectives appear and the pass unlocks the next level. Most tests store a level number,
 * load the scene through startLevel and then call the level's methods or raise events on the
 * static EventManager. Results are read from child objects becoming active, from the listener
 * counts, from preferences and from passedCount, which a listener raises on each pass. Delayed
 * effects are checked just before and just after two seconds of simulated time.
 */
#include "GameplaySceneFixture.h"

#include "framework/EventManager.h"
#include "framework/GameConstants.h"
#include "framework/PrefsHandler.h"
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/packages/horse/HorseManualInput.h"
#include "platform/packages/minimap/MiniMapMarker.h"

namespace {

using flowtest::GameplayScene;
using flowtest::SceneOptions;
using VornGameArchitecture::LevelManager;

// Lives at file scope because the listener is bound as a template argument, which has to be a
// plain function and cannot capture a fixture.
int passedCount = 0;
void countPass() {
    ++passedCount;
}

class LevelController : public GameplayScene {
protected:
    void SetUp() override {
        GameplayScene::SetUp();
        // The counter outlives a single test, so it is cleared before the listener is attached.
        passedCount = 0;
        EventManager::OnLevelPassed.add<&countPass>();
    }
    // The event is static and outlives the fixture. A listener left behind would still be attached
    // in the next test and upset the listener counts checked below.
    void TearDown() override { EventManager::OnLevelPassed.remove<&countPass>(); }

    // Starts level `number` with this kill target.
    LevelManager& startLevel(int number, float enemiesToKill) {
        // The number has to be stored before the scene starts, since that is when the level is
        // picked. The returned reference belongs to the scene just loaded.
        prefs().setInt("CurrentLevelNo", number);
        loadAndStart({.enemiesToKill = enemiesToKill});
        return *activeLevel();
    }
    // Reads the child's own flag, so the answer does not depend on whether the level above it is
    // active.
    bool active(LevelManager& level, const std::string& child) {
        return level.gameObject().transform().find(child)->gameObject().activeSelf();
    }
};

TEST_F(LevelController, TheLastKillContinuesByLevelNumber) {
    struct Case {
        int level;
        int passesAtTarget;       // raised at once
        const char* startedLater; // what is active 2 s after the last kill
    };
    // Levels 0, 1 and 3 raise no pass at the target and start something two seconds later: a
    // conversation, the second cutscene or the first one. Levels 2, 4 and 9 pass at once and start
    // nothing.
    for (const Case& c : {Case{0, 0, "Dialogue_0"}, Case{1, 0, "Cut_1"}, Case{3, 0, "Cut_0"},
                          Case{2, 1, nullptr}, Case{4, 1, nullptr}, Case{9, 1, nullptr}}) {
        LevelManager& level = startLevel(c.level, 5);
        // All six cases share one fixture, so the count left by the previous case has to be
        // cleared here.
        passedCount = 0;
        for (int kill = 1; kill <= 4; ++kill)
            level.InvokeLevelComplete();
        EXPECT_EQ(passedCount, 0) << c.level;
        level.InvokeLevelComplete();
        EXPECT_EQ(passedCount, c.passesAtTarget) << c.level;
        // A sixth kill is past the target and does nothing more.
        level.InvokeLevelComplete();
        // The two runs straddle the two-second delay: nothing may be active after 1.9 s, and the
        // expected child must be after 2.1 s.
        world.runFor(1.9f, 0.1f);
        for (const char* child : {"Dialogue_0", "Cut_0", "Cut_1"})
            EXPECT_FALSE(active(level, child)) << c.level;
        world.runFor(0.2f, 0.1f);
        for (const char* child : {"Dialogue_0", "Dialogue_1", "Cut_0", "Cut_1", "Cut_2", "Cut_3"})
            EXPECT_EQ(active(level, child), c.startedLater && std::string(child) == c.startedLater)
                << "level " << c.level << " " << child;
        // Starting the conversation or cutscene raises no pass by itself.
        EXPECT_EQ(passedCount, c.passesAtTarget) << c.level;
        // The counter goes on past the target of 5. The sixth kill has no effect because 6 no
        // longer equals the target, not because counting stopped.
        EXPECT_EQ(level.deadEnemiesCounter, 6);
    }
}

TEST_F(LevelController, AFractionalKillTargetIsNeverMet) {
    // The count moves in whole steps, from 2 to 3, and so never equals 2.5. Reaching or exceeding
    // the target is not enough; it has to match.
    LevelManager& level = startLevel(2, 2.5f);
    for (int kill = 0; kill < 5; ++kill)
        level.InvokeLevelComplete();
    EXPECT_EQ(passedCount, 0);
    // The same level with a target of 3 passes on the third kill, which shows that the fraction
    // alone held it back. The count was still zero, so it needs no reset.
    LevelManager& exact = startLevel(2, 3);
    for (int kill = 0; kill < 3; ++kill)
        exact.InvokeLevelComplete();
    EXPECT_EQ(passedCount, 1);
}

TEST_F(LevelController, InTheFirstLevelTheThirdKillPlaysACutsceneAndTheSixthAConversation) {
    LevelManager& level = startLevel(0, 6);
    // One kill is two calls in this order: the count goes up first, and the cutscene check follows
    // it.
    auto kill = [&] {
        level.InvokeLevelComplete();
        level.CheckForCutScene();
    };
    for (int i = 0; i < 3; ++i)
        kill();
    world.runFor(1.9f, 0.1f);
    EXPECT_FALSE(active(level, "Cut_1"));
    world.runFor(0.2f, 0.1f);
    EXPECT_TRUE(active(level, "Cut_1"));
    // Cut_1 is entry 1, yet the cursor went from 0 to 2, because PlayCutScene moves it by two.
    EXPECT_EQ(level.cutSceneIndex, 2);
    for (int i = 0; i < 3; ++i)
        kill();
    world.runFor(1.9f, 0.1f);
    EXPECT_FALSE(active(level, "Dialogue_0"));
    world.runFor(0.2f, 0.1f);
    EXPECT_TRUE(active(level, "Dialogue_0"));
    EXPECT_EQ(level.dialogueIndex, 1);
    EXPECT_FALSE(active(level, "Cut_3")) << "kills after the third start no second cutscene";
    // Even at its target of 6 the first level raises no pass; it starts the conversation instead.
    EXPECT_EQ(passedCount, 0);
}

TEST_F(LevelController, TheConversationWaitStandsStillWhileTheGameIsPaused) {
    LevelManager& level = startLevel(5, 3);
    level.ActiveNextDialogue(2);
    world.runFor(1.0f, 0.1f);
    world.time().setTimeScale(0);
    // With a time scale of zero these ten seconds add nothing to the wait. The scaled total is 1.0
    // s before the pause, 1.9 s after the next run and 2.1 s after the last, so the conversation
    // starts only in the last run.
    world.runFor(10.0f, 0.25f);
    EXPECT_FALSE(active(level, "Dialogue_0"));
    world.time().setTimeScale(1);
    world.runFor(0.9f, 0.1f);
    EXPECT_FALSE(active(level, "Dialogue_0"));
    world.runFor(0.2f, 0.1f);
    EXPECT_TRUE(active(level, "Dialogue_0"));
}

TEST_F(LevelController, TheCutsceneCursorAdvancesByTwoAndStopsAtTheEndOfTheList) {
    LevelManager& level = startLevel(5, 3);
    // PlayCutScene starts the entry after the cursor and then moves the cursor by two: from 0 it
    // plays entry 1 and stands at 2, from 2 it plays entry 3 and stands at 4. The third call still
    // moves it to 6 but finds nothing in a list of four.
    level.PlayCutScene();
    EXPECT_TRUE(active(level, "Cut_1"));
    level.PlayCutScene();
    EXPECT_TRUE(active(level, "Cut_3"));
    EXPECT_EQ(level.cutSceneIndex, 4);
    level.PlayCutScene(); // past the end: nothing to start
    level.PlayLevelCutScene();
    EXPECT_EQ(level.cutSceneIndex, 6);
    EXPECT_FALSE(active(level, "Cut_0"));
    EXPECT_FALSE(active(level, "Cut_2"));

    // PlayLevelCutScene differs from PlayCutScene: it starts the entry at the cursor itself and
    // leaves the cursor where it is.
    level.cutSceneIndex = 2;
    level.PlayLevelCutScene();
    EXPECT_TRUE(active(level, "Cut_2"));
    EXPECT_EQ(level.cutSceneIndex, 2);

    // Conversations past the end of their list start nothing either.
    level.dialogueIndex = 2;
    // The list holds two conversations, so index 2 is just past its end. The index still advances
    // to 3 although nothing starts.
    level.ActiveNextDialogue(0);
    world.step();
    EXPECT_EQ(level.dialogueIndex, 3);
    // A negative cursor must be tolerated as well; the test only requires that the call returns.
    level.cutSceneIndex = -7;
    level.PlayLevelCutScene();
}

TEST_F(LevelController, PassingALevelUnlocksTheNextOneOnlyFromTheFrontier) {
    struct Case {
        int unlocked;
        int level;
        int expected;
    };
    // Passing a level at or above the unlocked count sets the count to level + 1: 2/2 gives 3 and
    // 4/7 gives 8. Replaying an earlier level leaves it alone, so 3/1 stays at 3. After the last
    // level the count reaches 10, one more than the highest level number.
    for (const Case& c : {Case{0, 0, 1}, Case{2, 2, 3}, Case{3, 1, 3}, Case{4, 7, 8}, Case{9, 9, 10}}) {
        prefs().setInt("UnlockLevelsCount", c.unlocked);
        prefs().setInt("CurrentLevelNo", c.level);
        loadAndStart();
        activeLevel()->LevelCompleteInvoke();
        EXPECT_EQ(PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(), c.expected)
            << c.unlocked << "/" << c.level;
    }
}

TEST_F(LevelController, OnlyTheActiveLevelHearsTheBus) {
    // The fourth listener is countPass, attached by this fixture's SetUp.
    loadAndStart();
    // One gameplay manager and one level listen to the results, besides the do-nothing handler.
    EXPECT_EQ(EventManager::OnLevelPassed.size(), 1u + 1u + 1u + 1u);
    EXPECT_EQ(EventManager::OnPlayerSpawn.size(), 2u);
    // Deactivating the level must detach its listeners at once, without a reload, so each count
    // below drops by one.
    activeLevel()->gameObject().setActive(false);
    EXPECT_EQ(EventManager::OnPlayerSpawn.size(), 1u);
    EXPECT_EQ(EventManager::OnShowMiniMapObjective.size(), 1u);
    EXPECT_EQ(EventManager::OnLevelPassed.size(), 1u + 1u + 1u);
}

TEST_F(LevelController, MinimapObjectivesShowTheGunTheHorseOrTheEnemiesOnce) {
    LevelManager& level = startLevel(5, 3);
    using VornGameArchitecture::MiniMapObjective;
    // Raised on the bus instead of called on the level, so this also covers the level's
    // subscription.
    EventManager::OnShowMiniMapObjective.raise(MiniMapObjective::ShowGun);
    EXPECT_TRUE(active(level, "Gun"));
    EXPECT_FALSE(find("Horses/Horse_A").activeSelf());
    EventManager::OnShowMiniMapObjective.raise(MiniMapObjective::ShowHorse);
    EXPECT_TRUE(find("Horses/Horse_A").activeSelf());

    auto* a = find("Enemies/Enemy_A").getComponent<minimap::MiniMapMarker>();
    auto* b = find("Enemies/Enemy_B").getComponent<minimap::MiniMapMarker>();
    EventManager::OnShowMiniMapObjective.raise(MiniMapObjective::ShowEnemies);
    EXPECT_TRUE(a->isShown());
    EXPECT_TRUE(b->isShown());
    // The flag stays set after the first raise, and it is what makes the objective act only once.
    EXPECT_TRUE(level.isEnemyActive);
    // The second raise leaves the markers as they are now.
    a->setEnabled(false);
    EventManager::OnShowMiniMapObjective.raise(MiniMapObjective::ShowEnemies);
    EXPECT_FALSE(a->isShown());
}

TEST_F(LevelController, SpawnsPlaceTheCharacterAndHorseAndRecordThem) {
    LevelManager& level = startLevel(4, 3);
    engine::GameObject& player = find("Players/Player_A");
    engine::GameObject& horse = find("Horses/Horse_A");
    EXPECT_TRUE(player.activeSelf());
    EXPECT_FALSE(horse.activeSelf()) << "the horse is placed, not activated";
    // The start position is a single transform; taking element 0 of its pointer is the same as
    // dereferencing it.
    const engine::Transform& start = level.levelStartingPosition.get()[0];
    EXPECT_NEAR(glm::length(player.transform().position() - start.position()), 0, 1e-4);
    EXPECT_NEAR(engine::math::angle(player.transform().rotation(), start.rotation()), 0, 1e-2);
    EXPECT_NEAR(glm::length(horse.transform().position() - level.horseSpawnPosition->position()), 0, 1e-4);
    // The spawn is recorded in two places, on the level and in the static GameConstants, and both
    // must name the same objects.
    EXPECT_EQ(level.currentGameCharacter.get(), &player);
    EXPECT_EQ(level.currentGameHorse.get(), &horse);
    EXPECT_EQ(GameConstants::CURRENT_PLAYER.get(), &player);
    EXPECT_EQ(GameConstants::CURRENT_PLAYER_HORSE.get(), &horse);
}

TEST_F(LevelController, SetAIOfHorseHandsTheHorseToItsFollower) {
    LevelManager& level = startLevel(4, 3);
    engine::GameObject& horse = find("Horses/Horse_A");
    // Spawning leaves the horse inactive, so the test activates it before handing it over.
    horse.setActive(true);
    level.SetAIOfHorse();
    EXPECT_TRUE(horse.getComponent<horse::HorseAIFollower>()->enabled());
    EXPECT_FALSE(horse.getComponent<horse::HorseManualInput>()->enabled());
}

TEST_F(LevelController, TheHeadingFallsBackToAReminderWhenEmpty) {
    LevelManager& level = startLevel(4, 3);
    EXPECT_EQ(level.GetLevelHeading(), "Heading Level_05");
    EXPECT_EQ(level.GetLevelDetails(), (std::vector<std::string>{"line one", "line two"}));
    // The heading is read on each call, so clearing it at run time brings up the fallback
    // immediately.
    level._levelObjectiveToAchieve.levelHeading.clear();
    EXPECT_EQ(level.GetLevelHeading(), "PLEASE ASSIGN LEVEL HEADING TO CURRENT LEVEL");
    level._levelObjectiveToAchieve.Reset();
    EXPECT_EQ(level._levelObjectiveToAchieve.enemiesToKill, 0);
}

} // namespace
