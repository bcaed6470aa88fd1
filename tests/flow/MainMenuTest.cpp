// The main menu, run from its own scene file: lock icons from the stored progress, level choice and
// the locked-level panel, loading with the character of the level, the back key, the exit dialog
// and the menu's ads.

#include "app/RegisterAll.h"
#include "flow/MainMenuManager.h"
#include "framework/GameConstants.h"
#include "framework/PrefsHandler.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Assets.h"
#include "platform/services/analytics/Analytics.h"
#include "tests/flow/AdsInWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace flowtest {
namespace {

using analytics::Analytics;
using VornGameArchitecture::MainMenuManager;
using VornGameArchitecture::MenuState;

const std::string canvas = "MenuCanvas/";

// The tests drive the real menu scene, partly by pressing its buttons by path and partly by
// calling the manager. They then read panels, preferences, analytics and the pending scene
// request.
class MainMenu : public ::testing::Test {
protected:
    // The types must be registered before a scene is loaded, since the scene file names them.
    // Analytics gets its temporary folder before it is initialized. Both GameConstants flags are
    // static, so each test sets them to the state of a normal first visit: no next level waiting,
    // and the level selection free to ask for an interstitial.
    void SetUp() override {
        // The menu's panels stand in front of the world's backdrop: every type of the game.
        app::registerAllTypes();
        audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        Analytics::setDataFolder(temp.path());
        Analytics::initialize();
        ads = std::make_unique<AdsInWorld>(world);
        GameConstants::TO_NEXT_LEVEL = false;
        GameConstants::levelSelectionAdcheck = true;
    }
    void TearDown() override {
        Analytics::setDataFolder({});
        GameConstants::TO_NEXT_LEVEL = false;
    }
    // The step after the load lets the menu run its start code. A test that has to change a field
    // before that calls load alone.
    void open() {
        load();
        world.step(0.02f);
    }
    // Returns void because the ASSERT macros of the test library need it. The name given to
    // loadScene is that of the menu scene in the build.
    void load() {
        std::string error;
        auto text = world.engine().assets().readText("scenes/MainMenuScene.json", error);
        ASSERT_TRUE(text) << error;
        ASSERT_TRUE(world.loadScene(*text, &error, "MainMenuScene")) << error;
    }
    // Looked up anew on each call, because every load replaces the scene and a reference kept
    // across one would point to a destroyed menu.
    MainMenuManager& menu() { return *find("MenuCanvas").getComponent<MainMenuManager>(); }
    engine::GameObject& find(const std::string& path) {
        engine::GameObject* o = world.scene().find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    bool shown(const std::string& panel) { return find(canvas + panel).activeSelf(); }
    // Level numbers whose lock icon is still up.
    std::vector<int> locked() {
        std::vector<int> out;
        for (int i = 0; i < 10; ++i)
            if (menu().levelLockedImages[static_cast<std::size_t>(i)]->gameObject().activeSelf())
                out.push_back(i);
        return out;
    }
    // One frame sees the key go down and the next sees it released, so two calls in a row count as
    // two separate presses.
    void backKey() {
        world.input().setKey("Escape", true);
        world.step(0.02f);
        world.input().setKey("Escape", false);
        world.step(0.02f);
    }
    // Unlike the gameplay test's list, this one leaves out the kind and skips events of other
    // kinds.
    std::vector<std::string> designEvents() {
        std::vector<std::string> out;
        for (const auto& e : Analytics::store().events(Analytics::sessionId()))
            if (e.kind == "design") out.push_back(e.text);
        return out;
    }
    engine::Preferences& prefs() { return world.preferences(); }

    // Declared before the ads, so it is destroyed after them; they were built on it.
    engine::testing::World world;
    engine::testing::TempDir temp;
    std::unique_ptr<AdsInWorld> ads;
};

TEST_F(MainMenu, OpensOnTheMainPanelWithTheTopBanner) {
    open();
    EXPECT_TRUE(shown("MainMenuPanel"));
    EXPECT_FALSE(shown("LevelSelectionPanel"));
    EXPECT_EQ(menu().menuState, MenuState::MainMenu);
    // The banner must both have a view and not be hidden, as either one alone would not show that
    // it is up.
    EXPECT_FALSE(ads->banner->AdHideCalled);
    EXPECT_TRUE(ads->banner->AdView != nullptr);
    EXPECT_EQ(ads->banner->BannerPos, ads::ScreenAnchor::Top);
}

TEST_F(MainMenu, LockIconsFollowTheStoredProgress) {
    struct Case {
        // The menu's count is the stored value plus one, as the first level is open from the
        // start: 0 gives 1 and leaves 1 to 9 locked, 10 gives 11 and leaves no icon. Unlocking all
        // raises a stored value below 4 to 4, so 0 gives 5, while 6 is kept and gives 7.
        int stored;
        bool unlockAll;
        int count;
        std::vector<int> locked;
    };
    for (const Case& c : {Case{0, false, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{10, false, 11, {}},
                          Case{6, true, 7, {7, 8, 9}}, Case{0, true, 5, {5, 6, 7, 8, 9}}}) {
        prefs().deleteAll();
        // A stored value of 0 is tested as a missing key, as on a fresh install.
        if (c.stored) prefs().setInt("UnlockLevelsCount", c.stored);
        // Not open, because unlockAllLevels must be set before the first step, in which the menu
        // works out its locks.
        load();
        world.scene().find("MenuCanvas")->getComponent<MainMenuManager>()->unlockAllLevels = c.unlockAll;
        world.step(0.02f);
        EXPECT_EQ(menu().unlockedLevelCount, c.count) << c.stored;
        EXPECT_EQ(locked(), c.locked) << c.stored;
        // The raised value is written back to the preferences, and progress beyond 4 is not
        // lowered.
        EXPECT_EQ(PrefsHandler::GetInstance().UNLOCKED_LEVELS_COUNT(),
                  std::max(c.stored, c.unlockAll ? 4 : 0));
    }
}

TEST_F(MainMenu, ALockedLevelShowsTheLockedPanelAndLoadsNothing) {
    open();
    world.input().pressByPath(canvas + "MainMenuPanel/PlayButton");
    world.step(0.02f);
    world.input().pressByPath(canvas + "LevelSelectionPanel/Board/LevelScroll/Content/Level_04");
    world.step(0.02f);
    // Level_04 is number 3 when counting from 0. The choice is stored even though the level is
    // locked, so the stored number alone does not mean that the level may be played.
    EXPECT_EQ(PrefsHandler::GetInstance().CURRENT_LEVEL_NO(), 3);
    EXPECT_TRUE(shown("LevelLockedPanel"));
    EXPECT_NE(menu().menuState, MenuState::Loading);
    // Longer than the five seconds of a real load, so a load started by mistake would show up as a
    // pending scene.
    world.runFor(6, 0.1f);
    EXPECT_FALSE(world.engine().scenes().pending().has_value());
}

TEST_F(MainMenu, LoadingStoresTheLevelsCharacterWaitsFiveSecondsAndLoadsOnce) {
    struct Case {
        // Some levels fix the character and others keep the stored one. Levels 0 and 3 turn a
        // stored 1 into 0, and levels 1 and 4 turn a stored 0 into 1. Level 7 appears with both
        // values and leaves each as it is.
        int level;
        int storedIndex;
        int expectedIndex;
    };
    for (const Case& c :
         {Case{0, 1, 0}, Case{1, 0, 1}, Case{4, 0, 1}, Case{3, 1, 0}, Case{7, 1, 1}, Case{7, 0, 0}}) {
        prefs().deleteAll();
        // Nine stored levels open all ten, so no case ends at the locked panel.
        prefs().setInt("UnlockLevelsCount", 9);
        prefs().setInt("CurrentPlayerIndex", c.storedIndex);
        open();
        menu().SelectLevel(c.level);
        menu().LoadLevel();
        EXPECT_EQ(PrefsHandler::GetInstance().CURRENT_PLAYER_INDEX(), c.expectedIndex) << c.level;
        EXPECT_EQ(menu().menuState, MenuState::Loading);
        EXPECT_TRUE(shown("LoadingPanel"));
        EXPECT_FALSE(shown("MainMenuPanel"));
        // A second press during the wait changes neither the level nor the load.
        menu().SelectLevel(2);
        menu().LoadLevel();
        // 4.9 seconds is just short of the wait, and the 0.2 below takes it past five. The bar is
        // already beyond half by then.
        world.runFor(4.9f, 0.1f);
        EXPECT_FALSE(world.engine().scenes().pending().has_value());
        EXPECT_GT(menu().loadingBar->value(), 0.5f);
        world.runFor(0.2f, 0.1f);
        ASSERT_TRUE(world.engine().scenes().pending().has_value()) << c.level;
        EXPECT_EQ(world.engine().scenes().pending()->name, "GamePlayScene");
        // Still the level of the case and not 2, which the second press tried to choose.
        EXPECT_EQ(PrefsHandler::GetInstance().CURRENT_LEVEL_NO(), c.level);
        // Without this the next case would find a scene pending before its own wait is over.
        world.engine().scenes().pending().reset();
    }
}

TEST_F(MainMenu, TheBackKeyWalksBackAndAsksBeforeQuitting) {
    open();
    menu().OpenLevelSelectionPanel();
    menu().OpenCharacterSelectionPanel();
    EXPECT_EQ(menu().menuState, MenuState::CharaccterSelection);
    EXPECT_TRUE(shown("CharacterSelectionPanel"));
    backKey();
    EXPECT_EQ(menu().menuState, MenuState::LevelSelection);
    EXPECT_TRUE(shown("LevelSelectionPanel"));
    EXPECT_FALSE(shown("CharacterSelectionPanel"));
    backKey();
    EXPECT_EQ(menu().menuState, MenuState::MainMenu);
    EXPECT_TRUE(shown("MainMenuPanel"));
    // Returning to the main panel sets the flag again, so the next visit to the level selection
    // may ask for an interstitial.
    EXPECT_TRUE(GameConstants::levelSelectionAdcheck);
    backKey();
    EXPECT_TRUE(shown("GameExitPanel"));
    // Opening the dialog reports nothing. The second back key closes it and counts as the No
    // button, with the same event.
    EXPECT_TRUE(designEvents().empty());
    backKey();
    EXPECT_FALSE(shown("GameExitPanel"));
    EXPECT_EQ(designEvents(), std::vector<std::string>{"UI/UX:Exit Panel:No Button Pressed"});
    // While loading the back key does nothing.
    menu().LoadLevel();
    backKey();
    EXPECT_TRUE(shown("LoadingPanel"));
    EXPECT_FALSE(shown("GameExitPanel"));
}

TEST_F(MainMenu, TheExitDialogsYesQuitsWithItsEvent) {
    open();
    world.input().pressByPath(canvas + "MainMenuPanel/QuitButton");
    world.step(0.02f);
    EXPECT_TRUE(shown("GameExitPanel"));
    world.input().pressByPath(canvas + "GameExitPanel/Board/YesButton");
    world.step(0.02f);
    // The quit is only recorded as a request here, so the test goes on and can read the event sent
    // with it.
    EXPECT_TRUE(world.engine().application().quitRequested());
    EXPECT_EQ(designEvents(), std::vector<std::string>{"UI/UX:Exit Panel:Yes Button Pressed"});
}

TEST_F(MainMenu, TheLevelSelectionAsksForAnInterstitialOncePerVisitFromTheMainPanel) {
    open();
    menu().OpenLevelSelectionPanel();
    EXPECT_TRUE(ads->interstitialOffered());
    // The offer is taken away so that the next check sees only what the following calls ask for.
    ads->dismissOffer();
    menu().OpenLevelSelectionPanel();
    menu().OpenLevelSelectionPanel();
    EXPECT_FALSE(ads->interstitialOffered());
    // Passing through the main panel begins a new visit. Reopening the level selection without it,
    // as above, asks for nothing.
    menu().OpenMainMenuPanel();
    menu().OpenLevelSelectionPanel();
    EXPECT_TRUE(ads->interstitialOffered());
    ads->dismissOffer();
    // Arriving from a finished level's next button skips the main panel and the interstitial.
    GameConstants::levelSelectionAdcheck = false;
    GameConstants::TO_NEXT_LEVEL = true;
    open();
    EXPECT_TRUE(shown("LevelSelectionPanel"));
    EXPECT_FALSE(shown("MainMenuPanel"));
    // The flag is used up by this opening, so the menu opens on its main panel the next time.
    EXPECT_FALSE(GameConstants::TO_NEXT_LEVEL);
    EXPECT_FALSE(ads->interstitialOffered());
    // The loading panel asks for one.
    menu().SelectLevel(0);
    menu().LoadLevel();
    EXPECT_TRUE(ads->interstitialOffered());
}

TEST_F(MainMenu, PanelsToggleAndTheCharacterBrowserStopsAtItsEnds) {
    open();
    // Given the panel that is already open, the call closes it and opens no other in its place.
    menu().EnableMenuPanel(menu().mainMenuPanel.get());
    EXPECT_FALSE(shown("MainMenuPanel"));
    EXPECT_FALSE(shown("LevelSelectionPanel") || shown("LoadingPanel") || shown("GameExitPanel"));
    auto visible = [&] {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (menu().playersArray[static_cast<std::size_t>(i)]->activeSelf()) out.push_back(i);
        return out;
    };
    // The browser starts at character 0, so going back stays there and does not wrap round to the
    // last.
    menu().Prev();
    EXPECT_EQ(visible(), std::vector<int>{0});
    // From 0 the three calls show 1, 2 and again 2, as the last of the three characters is the
    // end.
    for (int expected : {1, 2, 2}) {
        menu().Next();
        EXPECT_EQ(visible(), std::vector<int>{expected});
    }
    // One step back from the end gives 1, so the extra call at the end did not push the index past
    // 2.
    menu().Prev();
    EXPECT_EQ(menu().playerIndex, 1);
    EXPECT_EQ(visible(), std::vector<int>{1});
}

TEST_F(MainMenu, LinksOpenTheStoreAndThePrivacyPage) {
    open();
    world.input().pressByPath(canvas + "MainMenuPanel/MoreAppsButton");
    world.input().pressByPath(canvas + "MainMenuPanel/PrivacyButton");
    world.step(0.02f);
    // Must hold before the two entries are read by index. They stand in the order of the presses.
    ASSERT_EQ(world.openedURLs().size(), 2u);
    EXPECT_EQ(world.openedURLs()[0], GameConstants::MORE_APPS_URL);
    // Searching backwards from position 0 finds the text only at the very start, so this checks
    // the scheme and leaves the rest of the address open.
    EXPECT_EQ(world.openedURLs()[1].rfind("https://", 0), 0u);
}

} // namespace
} // namespace flowtest
