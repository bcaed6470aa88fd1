// The game from launch to the second level's unlock, as the headless runner plays it: an input
// timeline answers the consent prompt, opens the level selection, picks the first level, taps the
// objective away and, after the level is passed by its scene call, presses next.

#include "app/RegisterAll.h"
#include "app/StartUp.h"
#include "flow/LevelManager.h"
#include "flow/LevelsHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/testing/World.h"
#include "platform/services/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using analytics::Analytics;

// The playUntil stops in the test sit between these times, so the two must change together: the
// press at 11.0 comes after the stop at 10.8, the tap at 20.0 to 20.1 between 19.5 and 20.5, and
// the last press at 25.0 between 24.9 and 26.0. Level_01 is pressed twice, half a second apart.
const char* timeline = R"({ "events": [
    { "at": 0.5, "press": "SplashCanvas/TermsPanel/Yes" },
    { "at": 11.0, "press": "MenuCanvas/MainMenuPanel/PlayButton" },
    { "at": 12.0, "press": "MenuCanvas/LevelSelectionPanel/Board/LevelScroll/Content/Level_01" },
    { "at": 12.5, "press": "MenuCanvas/LevelSelectionPanel/Board/LevelScroll/Content/Level_01" },
    { "at": 20.0, "pointer": [640, 360], "mouse": 0, "held": true },
    { "at": 20.1, "mouse": 0, "held": false },
    { "at": 25.0, "press": "Canvas/LevelCompletePanel/Board/NextButton" } ] })";

// Holds the engine itself and steps it, so that a test can stop between frames and look at the
// scene, the preferences and the stored events.
class WholeFlow : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        std::ofstream(dir.path() / "flow.json") << timeline;
        // The analytics folder and the log's quiet flag are static, so they outlive the engine;
        // TearDown sets both again for the tests that follow.
        Analytics::setDataFolder(dir.path() / "analytics");
        app::registerAllTypes();
        app::RunOptions options;
        options.headless = true;
        options.inputFile = dir.path() / "flow.json";
        options.preferencesDir = dir.path() / "prefs";
        engine = std::make_unique<engine::Engine>(app::settingsFor(options, false));
        app::installSystems(*engine, true);
        std::string scene;
        // prepareStart fills in `scene` and returns 0 on success; on failure the assertion ends
        // SetUp before a scene is loaded.
        ASSERT_EQ(app::prepareStart(*engine, options, scene), 0);
        engine->scenes().loadScene(scene);
    }
    void TearDown() override {
        // The engine goes first, while the analytics folder it may still use is the test's own.
        engine.reset();
        Analytics::setDataFolder({});
        engine::Log::setQuiet(false);
    }

    // Plays frames at 60 a second up to `seconds` since start-up, noting each new active scene.
    void playUntil(double seconds) {
        // `seconds` counts from start-up, not from the last call: playUntil(12.2) after
        // playUntil(10.8) plays about 1.4 s. Unscaled time keeps the loop moving even if the game
        // sets its time scale to 0.
        while (engine->time().unscaledTime() < seconds) {
            engine->step(1.0f / 60.0f);
            const std::string name = engine->activeScene().name();
            // A name is added only when it differs from the last one, so coming back to
            // MainMenuScene gives a new entry, while a reload of the same scene would not.
            if (scenes.empty() || scenes.back() != name) scenes.push_back(name);
        }
    }
    bool shown(const std::string& path) {
        // False both for an object that is inactive and for a path that finds nothing.
        engine::GameObject* o = engine->activeScene().find(path);
        return o && o->activeInHierarchy();
    }
    // The events of the current session as "kind:status:text", such as "progression:Start:0"; an
    // empty status drops out together with its colon.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const analytics::StoredEvent& e : Analytics::store().events(Analytics::sessionId()))
            out.push_back(e.kind + ":" + (e.status.empty() ? "" : e.status + ":") + e.text);
        return out;
    }

    engine::testing::TempDir dir;
    std::unique_ptr<engine::Engine> engine;
    std::vector<std::string> scenes;
};

TEST_F(WholeFlow, FromConsentToTheNextLevelUnlockedInTheLevelSelection) {
    playUntil(10.8);
    ASSERT_EQ(scenes, (std::vector<std::string>{"SplashScene", "MainMenuScene"}));
    // The default of -1 tells a value that was never stored from a stored 0.
    EXPECT_EQ(engine->preferences().getInt("userConsent", -1), 1);
    EXPECT_TRUE(shown("MenuCanvas/MainMenuPanel"));

    playUntil(12.2);
    EXPECT_TRUE(shown("MenuCanvas/LoadingPanel"));
    // Level numbers count from 0, so Level_01 is stored as 0.
    EXPECT_EQ(engine->preferences().getInt("CurrentLevelNo", -1), 0);

    playUntil(19.5);
    ASSERT_EQ(scenes.back(), "GamePlayScene") << "one load, after the 5 s wait";
    // Three entries in all: the second press on Level_01 brought no further scene change.
    EXPECT_EQ(scenes.size(), 3u);
    EXPECT_TRUE(shown("Canvas/ObjectivePanel"));
    playUntil(20.5);
    EXPECT_FALSE(shown("Canvas/ObjectivePanel")) << "the tap starts play";

    // The level's scene data passes it.
    auto* level = VornGameArchitecture::LevelsHandler::levelHanderInstance->activeLevel.get();
    ASSERT_NE(level, nullptr);
    level->LevelCompleteInvoke();
    playUntil(24.9);
    EXPECT_TRUE(shown("Canvas/LevelCompletePanel"));
    EXPECT_TRUE(shown("Canvas/LevelCompletePanel/Board/NextButton"));
    // The unlock is already stored here, before the press on NextButton at 25.0.
    EXPECT_EQ(engine->preferences().getInt("UnlockLevelsCount", -1), 1);

    playUntil(26.0);
    EXPECT_EQ(scenes,
              (std::vector<std::string>{"SplashScene", "MainMenuScene", "GamePlayScene", "MainMenuScene"}));
    EXPECT_TRUE(shown("MenuCanvas/LevelSelectionPanel")) << "straight into the level selection";
    EXPECT_FALSE(shown("MenuCanvas/MainMenuPanel"));
    // One lock gone and the next still in place: passing the first level opens the second and no
    // more.
    EXPECT_FALSE(shown("MenuCanvas/LevelSelectionPanel/Board/LevelScroll/Content/Level_02/Lock"));
    EXPECT_TRUE(shown("MenuCanvas/LevelSelectionPanel/Board/LevelScroll/Content/Level_03/Lock"));

    EXPECT_EQ(engine->preferences().getInt("RateUsCounter", -1), 1);
    // The whole list is compared, so an extra, repeated or reordered event fails too.
    EXPECT_EQ(events(), (std::vector<std::string>{"progression:Start:0", "progression:Complete:0"}));
}

} // namespace
