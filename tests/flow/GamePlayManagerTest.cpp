/*
 * Starts a gameplay scene from stored preferences and checks what the manager and the active level
 * then set up: character, horse, minimap, camera and panels, along with the events they raise or
 * answer. The preferences that matter to a test are set before loadAndStart, because the start
 * reads them; the test then acts through manager() or activeLevel(). Event listeners are plain
 * functions that record into variables at file level. The events are static too, so a test that
 * adds a listener removes it again at its end.
 */
#include "GameplaySceneFixture.h"

#include "framework/EventManager.h"
#include "framework/PrefsHandler.h"
#include "platform/packages/minimap/Compass.h"
#include "platform/packages/minimap/MiniMap.h"

namespace {

using flowtest::GameplayScene;
using flowtest::SceneOptions;
using VornGameArchitecture::GamePlayManager;
using VornGameArchitecture::MiniMapObjective;

// Outlives the single test, so it is emptied before each call whose result is compared.
std::vector<MiniMapObjective> shownObjectives;
void recordObjective(MiniMapObjective objective) {
    shownObjectives.push_back(objective);
}
int marches = 0;
void countMarch() {
    ++marches;
}

// Notes, when its panel is shown, how far the unlocked level had got by then.
class UnlockProbe : public engine::Behaviour {
public:
    // Stays -1 if the panel is never shown, which sets that case apart from a count of 0.
    int unlockedWhenShown = -1;
    // Runs inside the call that activates the panel, so it catches the count between two handlers
    // of the same event.
    void onEnable() override { unlockedWhenShown = PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(); }
};

class GameplayStart : public GameplayScene {
protected:
    // Dereferences the instance directly, so a scene with a camera must be loaded first.
    character::ThirdPersonCamera& camera() { return *character::ThirdPersonCamera::instance(); }
};

TEST_F(GameplayStart, TheStoredLevelStartsWithCharacterHorseMinimapAndALateCameraRelease) {
    prefs().setInt("CurrentLevelNo", 6);
    prefs().setInt("CurrentPlayerIndex", 1);
    loadAndStart();
    EXPECT_EQ(GamePlayManager::gamePlayManagerInstance.get(), &manager());
    engine::GameObject& player = find("Players/Player_B");
    EXPECT_TRUE(find("Canvas/gamePlayUIPanel").activeSelf());
    EXPECT_TRUE(player.activeSelf());
    EXPECT_FALSE(find("Players/Player_A").activeSelf());
    EXPECT_NEAR(glm::length(player.transform().position() - engine::Vector3(60, 0, 5)), 0, 1e-4);
    // The horse stands 3 units along x from the character's place at x 60.
    EXPECT_NEAR(glm::length(find("Horses/Horse_B").transform().position() - engine::Vector3(63, 0, 5)), 0,
                1e-4);
    EXPECT_EQ(find("Canvas/MiniMap").getComponent<minimap::MiniMap>()->GetTarget(), &player);
    EXPECT_EQ(find("Canvas/Compass").getComponent<minimap::Compass>()->GetTarget(), &player.transform());

    // The camera is authored locked and released 2 s after the spawn.
    world.runFor(1.8f, 0.1f);
    EXPECT_TRUE(camera().isLocked());
    // The two runs bracket the release: still locked at 1.8 s, free by 2.0 s.
    world.runFor(0.2f, 0.1f);
    EXPECT_FALSE(camera().isLocked());
    EXPECT_TRUE(world.log().contains("released"));
}

TEST_F(GameplayStart, ASecondStartGamePlacesTheCharacterAgainAndLocksTheCameraAgain) {
    loadAndStart();
    world.runFor(2.1f, 0.1f);
    ASSERT_FALSE(camera().isLocked());
    engine::GameObject& player = find("Players/Player_A");
    // Moved well away first, so that standing at (0, 0, 5) again can only come from the second
    // StartGame.
    player.transform().setPosition({100, 0, 100});
    manager().StartGame();
    EXPECT_NEAR(glm::length(player.transform().position() - engine::Vector3(0, 0, 5)), 0, 1e-4);
    world.runFor(2.1f, 0.1f);
    // The delayed step flips the lock instead of clearing it: the first start turned locked into
    // free, so the second turns free into locked.
    EXPECT_TRUE(camera().isLocked());
}

TEST_F(GameplayStart, ALevelThatOpensWithACutsceneWaitsForThePlayer) {
    loadAndStart({.hasStartingCutScene = true});
    EXPECT_EQ(GamePlayManager::gamePlayManagerInstance.get(), &manager());
    EXPECT_FALSE(find("Players/Player_A").activeSelf());
    EXPECT_FALSE(find("Canvas/gamePlayUIPanel").activeSelf());
    // With an opening cutscene, the load sets up the manager but spawns no one. This call is what
    // brings the character in.
    activeLevel()->InitializeLevel();
    EXPECT_TRUE(find("Players/Player_A").activeSelf());
}

TEST_F(GameplayStart, ACharacterIndexWithNoCharacterSpawnsTheFirstOne) {
    struct Case {
        int stored;
        const char* player;
        const char* horse;
    };
    // The scene has a character at index 0 and at index 1. An index below or above that range
    // falls back to the first, and the horse follows the same choice.
    for (const Case& c : {Case{1, "Player_B", "Horse_B"}, Case{2, "Player_A", "Horse_A"},
                          Case{-1, "Player_A", "Horse_A"}, Case{1000, "Player_A", "Horse_A"}}) {
        prefs().setInt("CurrentPlayerIndex", c.stored);
        loadAndStart();
        ASSERT_NE(activeLevel(), nullptr);
        EXPECT_EQ(activeLevel()->currentGameCharacter->name(), c.player) << c.stored;
        EXPECT_EQ(activeLevel()->currentGameHorse->name(), c.horse) << c.stored;
    }
}

TEST_F(GameplayStart, AMissingSceneReferenceIsLoggedInRedAndPlayDoesNotStart) {
    loadAndStart({.withUiPanel = false});
    EXPECT_TRUE(world.log().contains("<color=red> Level Manager :> InitializeLevel() : "));
    EXPECT_TRUE(world.log().contains("gamePlayUIPanel"));
    EXPECT_FALSE(find("Players/Player_A").activeSelf());

    // Without a gameplay manager at all.
    world.log().clear();
    GamePlayManager::gamePlayManagerInstance.reset();
    activeLevel()->InitializeLevel();
    EXPECT_EQ(world.log().count("<color=red> Level Manager :> InitializeLevel() : "), 1);
}

TEST_F(GameplayStart, TheSceneStartsUnpaused) {
    // Stopped before the load, so a scale of 1 afterwards must have been set by the scene's start.
    world.time().setTimeScale(0);
    load();
    EXPECT_EQ(world.time().timeScale(), 1.0f);
}

TEST_F(GameplayStart, TheManagersResultHandlerRunsBeforeTheLevelControllers) {
    prefs().setInt("CurrentLevelNo", 0);
    loadAndStart();
    // The panel is still hidden here, so the probe's onEnable waits until the fade shows it.
    auto& probe = find("Canvas/fadeInPanel").addComponent<UnlockProbe>();
    EventManager::OnLevelPassed.raise();
    EXPECT_TRUE(find("Canvas/fadeInPanel").activeSelf());
    // 0 at the moment of the fade and 1 after the event has ended: the unlock happened in between.
    EXPECT_EQ(probe.unlockedWhenShown, 0) << "the fade came before the unlock";
    EXPECT_EQ(PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(), 1);
}

TEST_F(GameplayStart, MinimapObjectivesAreNamedByText) {
    struct Case {
        const char* text;
        MiniMapObjective expected;
    };
    loadAndStart();
    EventManager::OnShowMiniMapObjective.add<&recordObjective>();
    // The text must match exactly, including case: "showgun" and the empty text both end up as
    // ShowEnemies.
    for (const Case& c :
         {Case{"ShowGun", MiniMapObjective::ShowGun}, Case{"ShowHorse", MiniMapObjective::ShowHorse},
          Case{"ShowEnemies", MiniMapObjective::ShowEnemies}, Case{"showgun", MiniMapObjective::ShowEnemies},
          Case{"", MiniMapObjective::ShowEnemies}}) {
        shownObjectives.clear();
        manager().ActiveObjectiveOnMiniMap(c.text);
        EXPECT_EQ(shownObjectives, std::vector<MiniMapObjective>{c.expected}) << c.text;
    }
    // The event is static and would go on calling the listener in later tests.
    EventManager::OnShowMiniMapObjective.remove<&recordObjective>();
}

TEST_F(GameplayStart, TheStartMarchIsOnlyForTheSecondLevel) {
    EventManager::OnMarchToBattle.add<&countMarch>();
    for (int level : {0, 1, 2, 9}) {
        prefs().setInt("CurrentLevelNo", level);
        loadAndStart();
        // Reset after the load, so that only the march raised by ActiveStartMarch is counted.
        marches = 0;
        manager().ActiveStartMarch();
        // Stored level numbers begin at 0, so the second level is number 1.
        EXPECT_EQ(marches, level == 1 ? 1 : 0) << level;
    }
    EventManager::OnMarchToBattle.remove<&countMarch>();
}

TEST_F(GameplayStart, PanelsSwitchOneAtATimeAndFadesPlayByActivation) {
    loadAndStart();
    GamePlayManager& m = manager();
    m.EnableGamePlayPanel(m.pausePanel.get());
    // Opening the objective panel must also close the pause panel opened just before.
    m.ShowObjectivePanel();
    for (const char* panel :
         {"pausePanel", "rateUSPanel", "revivePanel", "levelFailPanel", "levelCompletePanel"})
        EXPECT_FALSE(find(std::string("Canvas/") + panel).activeSelf()) << panel;
    EXPECT_TRUE(find("Canvas/objectivePanel").activeSelf());
    // A null panel closes the one that is open and opens none in its place.
    m.EnableGamePlayPanel(nullptr);
    EXPECT_FALSE(find("Canvas/objectivePanel").activeSelf());
    EXPECT_TRUE(find("Canvas/gamePlayUIPanel").activeSelf())
        << "the in-play interface is switched separately";

    m.FadeOut();
    // The fades do not replace one another: both panels are active afterwards.
    m.FadeInOut();
    EXPECT_TRUE(find("Canvas/fadeOutPanel").activeSelf());
    EXPECT_TRUE(find("Canvas/fadeInOutPanel").activeSelf());
    EXPECT_FALSE(find("Canvas/fadeInPanel").activeSelf());

    // Raising the failure through the scene call fades in.
    m.InvokeLevelFail();
    EXPECT_TRUE(find("Canvas/fadeInPanel").activeSelf());
}

TEST_F(GameplayStart, SoundShortcutsDoNothingWithoutASoundManager) {
    loadAndStart();
    GamePlayManager& m = manager();
    m.PlayButtonSFX();
    m.PlayItemPickSound();
    m.PlayHurtSound();
    m.PlayGorillaHurtSound();
    m.PlayDeathSound();
    m.PlayGorillaDeathSound();
    m.PlayLevelCompleteOrFailSFX("LevelComplete");
    // Each shortcut has to return quietly when there is no sound manager, without logging an
    // error.
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 0);
}

} // namespace
