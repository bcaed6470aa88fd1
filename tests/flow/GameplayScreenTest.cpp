// The gameplay screen: the level start's banner and progression event, pause and resume, the level
// results with their delays, panels, rating request and analytics, and the buttons after a result.

#include "flow/GamePlayManager.h"
#include "framework/EventManager.h"
#include "framework/GameConstants.h"
#include "framework/PrefsHandler.h"
#include "platform/services/analytics/Analytics.h"
#include "tests/flow/AdsInWorld.h"
#include "tests/flow/GameplaySceneFixture.h"

#include <memory>
#include <utility>

namespace flowtest {
namespace {

using analytics::Analytics;
using VornGameArchitecture::GamePlayManager;

// "kind:text" of every analytics event of this run, in order.
std::vector<std::string> analyticsEvents() {
    // Only the current session's events are read, so a test that compares exact lists for several
    // cases restarts Analytics before each case. The status part appears only where an event has
    // one: a level start gives "progression:Start:4", while a design event has no status and gives
    // "design:" followed directly by its text.
    std::vector<std::string> out;
    for (const analytics::StoredEvent& e : Analytics::store().events(Analytics::sessionId()))
        out.push_back(e.kind + ":" + (e.status.empty() ? "" : e.status + ":") + e.text);
    return out;
}

// Each test loads the stored level through the base fixture, raises a result or calls the manager,
// and lets game time run. It then compares panels, stored progress, ads and analytics.
class GameplayScreen : public GameplayScene {
protected:
    // The data folder is set before Analytics is initialized, so the events of a run go to the
    // temporary folder. The ads need the world, so they come after the base set-up. TO_NEXT_LEVEL
    // is static and outlives a test, so it is cleared both here and in TearDown.
    void SetUp() override {
        GameplayScene::SetUp();
        Analytics::setDataFolder(temp.path());
        Analytics::initialize();
        ads = std::make_unique<AdsInWorld>(world);
        GameConstants::TO_NEXT_LEVEL = false;
    }
    void TearDown() override {
        Analytics::setDataFolder({});
        GameConstants::TO_NEXT_LEVEL = false;
    }
    bool shown(const std::string& path) { return find(path).activeSelf(); }
    // Which of the six switchable panels are up.
    std::vector<std::string> panelsUp() {
        // The result follows the order of this list, not the order in which panels opened. The
        // fade-in panel is not part of it, so a test can find this list empty while the fade is
        // up.
        std::vector<std::string> out;
        for (const char* p : {"objectivePanel", "pausePanel", "levelCompletePanel", "levelFailPanel",
                              "rateUSPanel", "revivePanel"})
            if (shown(std::string("Canvas/") + p)) out.push_back(p);
        return out;
    }
    // Plays the stored level to a pass and waits out the activities.
    void passLevel() {
        // The complete panel comes two seconds after the event, and 2.1 seconds in steps of 0.05
        // goes just past that. The failure needs the longer wait of failLevel.
        EventManager::OnLevelPassed.raise();
        world.runFor(2.1f, 0.05f);
    }
    void failLevel() {
        EventManager::OnLevelFailed.raise();
        world.runFor(3.1f, 0.05f);
    }

    engine::testing::TempDir temp;
    // Built on the world of the base class. Members are destroyed before the base, so the ads go
    // while that world still exists.
    std::unique_ptr<AdsInWorld> ads;
};

TEST_F(GameplayScreen, EveryLevelStartHidesTheRectangleBannerAndSendsStartWithItsNumber) {
    for (bool cutscene : {false, true}) {
        Analytics::shutdown();
        Analytics::initialize();
        // The banner is raised first, because otherwise its absence after the start would prove
        // nothing.
        ads->manager->ShowRectBanner(ads::ScreenAnchor::BottomLeft, ads::AdSize::mediumRectangle());
        prefs().setInt("CurrentLevelNo", 4);
        SceneOptions options;
        options.hasStartingCutScene = cutscene;
        loadAndStart(options);
        EXPECT_FALSE(ads->rectBannerUp()) << cutscene;
        EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"progression:Start:4"})) << cutscene;
        // A level that opens with a cutscene has not started its game yet, although its Start
        // event is already sent.
        EXPECT_EQ(manager().gameStarted(), !cutscene);
    }
}

TEST_F(GameplayScreen, FirstPassOnAFreshInstallShowsTheCompletePanelTwoSecondsLater) {
    // Index 1 spawns Player_B. With index 0, the check below could not tell the spawned character
    // from the first one.
    prefs().setInt("CurrentPlayerIndex", 1);
    loadAndStart();
    EventManager::OnLevelPassed.raise();
    EXPECT_TRUE(shown("Canvas/fadeInPanel"));
    EXPECT_TRUE(ads->rectBannerUp());
    // 1.9 seconds stays just short of the delay, and the next 0.2 brings the total to 2.1. The
    // fade and the rectangle banner come at once, the panel and the interstitial only with the
    // delay.
    world.runFor(1.9f, 0.05f);
    EXPECT_TRUE(panelsUp().empty());
    EXPECT_FALSE(ads->interstitialOffered());
    world.runFor(0.2f, 0.05f);
    EXPECT_EQ(panelsUp(), (std::vector<std::string>{"levelCompletePanel"}));
    EXPECT_TRUE(ads->interstitialOffered());
    EXPECT_EQ(PrefsHandler::GetInstance().RATE_US_COUNTER(), 1);
    EXPECT_EQ(PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(), 1);
    EXPECT_FALSE(find("Levels/Level_01").activeSelf());
    // The character that was spawned goes, not simply the first of the list.
    EXPECT_FALSE(find("Players/Player_B").activeSelf());
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"progression:Start:0", "progression:Complete:0"}));
}

TEST_F(GameplayScreen, TheRatingRequestComesOnTheSecondPassInARowUntilThePlayerRates) {
    struct Case {
        // The row is counted over levels and a failure sets it back to zero: pass, fail, pass,
        // pass counts 1, 0, 1, 2 and ends in the request, while pass, fail, pass only reaches 1. A
        // third pass in a row gives the plain complete panel again.
        std::vector<char> results; // 'p' pass, 'f' fail
        bool rated;
        const char* lastPanel;
    };
    for (const Case& c :
         {Case{{'p'}, false, "levelCompletePanel"}, Case{{'p', 'p'}, false, "rateUSPanel"},
          Case{{'p', 'p', 'p'}, false, "levelCompletePanel"},
          Case{{'p', 'f', 'p'}, false, "levelCompletePanel"},
          Case{{'p', 'f', 'p', 'p'}, false, "rateUSPanel"}, Case{{'p', 'p'}, true, "levelCompletePanel"}}) {
        // Clears the counter and the rated mark of the case before, which would otherwise carry
        // over.
        prefs().deleteAll();
        if (c.rated) prefs().setInt("RateUs", 1);
        for (char r : c.results) {
            // Every result gets a freshly loaded level. The row survives the loads because it is
            // kept in the preferences.
            loadAndStart();
            r == 'p' ? passLevel() : failLevel();
        }
        EXPECT_EQ(panelsUp(), std::vector<std::string>{c.lastPanel}) << c.results.size();
    }
}

TEST_F(GameplayScreen, APassThenAFailInOneLevelLeavesOnePanelAndTheProgressOfThePass) {
    loadAndStart();
    // Both results are raised before any time passes, so 3.2 seconds covers both delays. The
    // failure takes the rating row back to 0 but leaves the unlocked level.
    EventManager::OnLevelPassed.raise();
    EventManager::OnLevelFailed.raise();
    world.runFor(3.2f, 0.05f);
    EXPECT_EQ(panelsUp(), std::vector<std::string>{"levelFailPanel"});
    EXPECT_EQ(PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(), 1);
    EXPECT_EQ(PrefsHandler::GetInstance().RATE_US_COUNTER(), 0);
    EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"progression:Start:0", "progression:Complete:0",
                                                           "progression:Fail:0"}));
}

TEST_F(GameplayScreen, TheLastLevelHasNoNextButton) {
    // Levels count from 0, so 8 still has a successor and 9 is the last of ten.
    for (int level : {8, 9}) {
        prefs().setInt("CurrentLevelNo", level);
        loadAndStart();
        // The button has to be made after the load, on the panel of the new scene, and handed to
        // the manager before the pass decides whether it stays active.
        engine::GameObject& next =
            world.scene().createObject("NextButton", &find("Canvas/levelCompletePanel"));
        manager().nextButton = &next.addComponent<ui::Button>();
        passLevel();
        EXPECT_EQ(next.activeSelf(), level == 8);
    }
}

TEST_F(GameplayScreen, PauseFreezesTimeWithTheAdsAndResumeUndoesIt) {
    loadAndStart();
    // The same method pauses and resumes, depending on the current state.
    manager().Paused();
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_EQ(panelsUp(), std::vector<std::string>{"pausePanel"});
    EXPECT_TRUE(ads->interstitialOffered());
    EXPECT_TRUE(ads->rectBannerUp());
    // A result during the pause waits for the resume: the delay counts game time.
    EventManager::OnLevelFailed.raise();
    // Four seconds would be enough for the fail panel if time were running.
    world.runFor(4, 0.05f);
    EXPECT_EQ(panelsUp(), std::vector<std::string>{"pausePanel"});
    manager().Paused();
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_FALSE(shown("Canvas/pausePanel"));
    EXPECT_FALSE(manager().paused);
    // The failure is already raised but not in the list, as its event waits for the delay too.
    // Pausing alone reports nothing; resuming does.
    EXPECT_EQ(
        analyticsEvents(),
        (std::vector<std::string>{"progression:Start:0", "design:UI/UX:Pause Panel:Resume Button Pressed"}));
    world.runFor(3.1f, 0.05f);
    EXPECT_EQ(panelsUp(), std::vector<std::string>{"levelFailPanel"});
}

TEST_F(GameplayScreen, ButtonsAfterAResultLoadTheirScenesAndOnlyThePauseOnesReport) {
    world.engine().scenes().setBuildList({"SplashScene", "MainMenuScene", "GamePlayScene"});
    struct Case {
        void (GamePlayManager::*action)(bool);
        bool fromPause;
        // Null means that the action adds no event to the level start.
        const char* event;
    };
    for (const Case& c :
         {Case{&GamePlayManager::RestartGame, true, "design:UI/UX:Pause Panel:Restart Button Pressed"},
          Case{&GamePlayManager::RestartGame, false, nullptr},
          Case{&GamePlayManager::OpenMainMenuScene, true, "design:UI/UX:Pause Panel:Home Button Pressed"},
          Case{&GamePlayManager::OpenMainMenuScene, false, nullptr}}) {
        Analytics::shutdown();
        Analytics::initialize();
        loadAndStart();
        (manager().*c.action)(c.fromPause);
        std::vector<std::string> expected{"progression:Start:0"};
        if (c.event) expected.push_back(c.event);
        EXPECT_EQ(analyticsEvents(), expected);
        // The test's scene is not in the build list: its reload is asked for by name and refused.
        if (c.action == &GamePlayManager::RestartGame)
            EXPECT_TRUE(world.log().contains("TestScene"));
        else
            EXPECT_TRUE(world.engine().scenes().pending().has_value());
        // Drops the request, so the next case cannot pass on a scene asked for by this one.
        world.engine().scenes().pending().reset();
    }
    loadAndStart();
    // The next level is reached through the main menu. The flag tells the menu to open on its
    // level selection.
    manager().OpenNextLevel();
    EXPECT_TRUE(GameConstants::TO_NEXT_LEVEL);
    ASSERT_TRUE(world.engine().scenes().pending().has_value());
    EXPECT_EQ(world.engine().scenes().pending()->name, "MainMenuScene");
    world.engine().scenes().pending().reset();
}

TEST_F(GameplayScreen, RatingOpensTheStorePageOnceAndReturnsToTheCompletePanel) {
    loadAndStart();
    manager().OpenRateUsLink();
    // This stored mark is what keeps the rating request from coming again.
    EXPECT_EQ(PrefsHandler::GetInstance().IS_RATED(), 1);
    ASSERT_EQ(world.openedURLs().size(), 1u);
    EXPECT_EQ(world.openedURLs()[0], GameConstants::RATE_US_LINK);
    EXPECT_EQ(panelsUp(), std::vector<std::string>{"levelCompletePanel"});
    manager().CloseRevivePanel();
    EXPECT_EQ(panelsUp(), std::vector<std::string>{"levelFailPanel"});
}

} // namespace
} // namespace flowtest
