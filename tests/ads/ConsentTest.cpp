/*
 * Drives the splash scene through its consent prompt on a simulated ad network, and checks when
 * ads start and what consent value their requests carry. The fixture registers the component types
 * and installs audio, UI and network into one World; the tests then set preferences, load the
 * scene and step time by hand. TermsShown decides whether the prompt appears, userConsent holds
 * the answer, and the "npa" extra of the requests carries it inverted. Preferences have to be in
 * place before loadSplash, and after a restart UI and network are installed again before the scene
 * loads.
 */
#include "ads/AdsManagerWrapper.h"
#include "ads/AppOpen.h"
#include "ads/RegisterAdsTypes.h"
#include "ads/UserConsentManager.h"
#include "flow/RegisterFlowTypes.h"
#include "framework/RegisterFrameworkTypes.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTypes.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/services/ads/Network.h"
#include "platform/services/analytics/Analytics.h"
#include "platform/terrain/RegisterTerrainTypes.h"
#include "platform/ui/CanvasSystem.h"

#include <gtest/gtest.h>

namespace {

// The real first scene from content, on a network whose ads all fill quickly.
class ConsentTest : public ::testing::Test {
protected:
    ConsentTest() : world(engine::testing::WorldOptions{true}) {
        registerAdsTypes();
        // The next scene, the main menu, is made of the game's own and the audio components, in
        // front of the world's backdrop.
        audio::registerAudioTypes();
        registerFrameworkTypes();
        registerFlowTypes();
        render::registerRenderTypes();
        terrain::registerTerrainTypes();
        anim::registerAnimTypes();
        physics::registerPhysicsTypes();
        audio::install(world.engine(), std::make_unique<audio::NullAudioBackend>());
        // This is static and outlives the world, so it goes back to the earliest time before every
        // test rather than keeping what an earlier one left.
        AppOpen::Time1ForAds = engine::Time::WallClock::min();
        analytics::Analytics::setDataFolder(data.path());
        ui::install(world.engine());
        // Start-up and one load come to 0.35 s, well inside the 1 s that the stored-answer test
        // waits before it looks at the network.
        config.initSeconds = 0.1;
        config.defaults.latencySeconds = 0.25;
        config.defaults.showSeconds = 1;
        network = &ads::installNetwork(world.engine(), config);
    }
    // The folder setting is static too. This body runs before the members are destroyed, so the
    // setting is dropped while the temporary folder still exists.
    ~ConsentTest() override { analytics::Analytics::setDataFolder({}); }

    // ASSERT needs a void function, and a failure leaves this helper but not the test that called
    // it.
    void loadSplash() {
        world.engine().scenes().loadScene("SplashScene");
        world.steps(2, 0.05f);
        ASSERT_EQ(world.engine().activeScene().name(), "SplashScene");
        ASSERT_EQ(world.engine().scenes().activeSceneBuildIndex(), 0);
    }
    // Looked up afresh on every call because a restart replaces the scene's objects. A hidden
    // panel is still found, which lets the tests read activeSelf() as false.
    engine::GameObject* termsPanel() { return world.engine().activeScene().find("SplashCanvas/TermsPanel"); }
    std::string activeScene() { return world.engine().activeScene().name(); }
    std::size_t appOpenShows() const {
        std::size_t n = 0;
        for (const auto& s : network->shows())
            n += s.format == ads::AdFormat::AppOpen;
        return n;
    }
    // Walks from the newest request to the oldest and takes the first that has the key, so
    // requests without it are passed over.
    std::string lastNpa() const {
        for (auto it = network->requests().rbegin(); it != network->requests().rend(); ++it)
            if (it->extras.count("npa")) return it->extras.at("npa");
        return "";
    }

    // Declared before the world so that it is destroyed after it: members go in reverse order.
    engine::testing::TempDir data;
    engine::testing::World world;
    ads::NetworkConfig config;
    ads::Network* network = nullptr;
};

TEST_F(ConsentTest, FirstRunAsksAndStartsNothingUntilTheAnswer) {
    struct Case {
        const char* button;
        int stored;
        const char* npa;
    };
    // "npa" is the opposite of the stored value: Yes stores 1 and sends "0", No stores 0 and sends
    // "1".
    for (const Case& c : {Case{"Yes", 1, "0"}, Case{"No", 0, "1"}}) {
        SCOPED_TRACE(c.button);
        world.restart();
        // A missing TermsShown is what makes this a first run, and the pass before leaves it at 1.
        world.preferences().deleteAll();
        ui::install(world.engine());
        network = &ads::installNetwork(world.engine(), config);
        loadSplash();
        ASSERT_NE(termsPanel(), nullptr);
        EXPECT_TRUE(termsPanel()->activeSelf());
        EXPECT_TRUE(analytics::Analytics::isInitialized());

        // An answered run reaches the menu in about 9 s, so 12 s without any change shows that the
        // prompt holds everything back.
        world.runFor(12, 0.05f);
        EXPECT_FALSE(network->isInitialized());
        EXPECT_TRUE(network->requests().empty());
        EXPECT_EQ(activeScene(), "SplashScene");

        world.input().pressByPath(std::string("SplashCanvas/TermsPanel/") + c.button);
        world.step(0.05f);
        EXPECT_FALSE(termsPanel()->activeSelf());
        // The default of -1 tells a missing value from a stored refusal, which is 0.
        EXPECT_EQ(world.preferences().getInt("userConsent", -1), c.stored);
        EXPECT_EQ(world.preferences().getInt("TermsShown"), 1);
        EXPECT_FALSE(world.preferences().dirty()) << "the answer is saved at once";

        // The 7 s wait starts at the answer, then the app-open request, then 2 s to the next scene.
        world.runFor(6.8f, 0.05f);
        EXPECT_TRUE(AdsManagerWrapper::Instance->InitSucceded);
        EXPECT_EQ(lastNpa(), c.npa);
        // The step after the press counts too: 6.85 s have passed here and 7.15 s at the next
        // check, either side of the 7 s wait.
        EXPECT_EQ(appOpenShows(), 0u);
        world.runFor(0.3f, 0.05f);
        EXPECT_EQ(appOpenShows(), 1u);
        world.runFor(1.8f, 0.05f);
        // Now 8.95 s after the answer, just short of 7 + 2; the next 0.4 s go past it.
        EXPECT_EQ(activeScene(), "SplashScene");
        world.runFor(0.4f, 0.05f);
        EXPECT_EQ(activeScene(), "MainMenuScene");
        EXPECT_EQ(world.engine().scenes().activeSceneBuildIndex(), 1);
        EXPECT_TRUE(AdsManagerWrapper::Instance) << "the ad manager survives the load";
    }
}

TEST_F(ConsentTest, LaterRunsUseTheStoredAnswerAtOnce) {
    struct Case {
        std::optional<int> consent;
        bool expected;
    };
    // The last case has TermsShown but no stored answer, which counts as a refusal.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{std::nullopt, false}}) {
        world.restart();
        world.preferences().deleteAll();
        world.preferences().setInt("TermsShown", 1);
        if (c.consent) world.preferences().setInt("userConsent", *c.consent);
        ui::install(world.engine());
        network = &ads::installNetwork(world.engine(), config);
        loadSplash();
        EXPECT_FALSE(termsPanel()->activeSelf());
        auto* consent = world.engine().activeScene().find("Consent")->getComponent<UserConsentManager>();
        EXPECT_EQ(consent->userConsent, c.expected);
        EXPECT_TRUE(world.log().contains(c.expected ? "User Consent : True" : "User Consent : False"));
        world.runFor(1.0f, 0.05f);
        EXPECT_TRUE(network->isInitialized());
        EXPECT_EQ(lastNpa(), c.expected ? "0" : "1");
        // Brings the run to 9.5 s after loading, past the same 7 s and 2 s waits, which here start
        // without a click.
        world.runFor(8.5f, 0.05f);
        EXPECT_EQ(activeScene(), "MainMenuScene");
    }
}

TEST_F(ConsentTest, AnsweringInALaterSceneOnlyRecordsTheAnswer) {
    world.preferences().setInt("TermsShown", 1);
    world.preferences().setInt("userConsent", 1);
    loadSplash();
    world.runFor(9.5f, 0.05f);
    ASSERT_EQ(activeScene(), "MainMenuScene");

    engine::GameObject& prompt = world.create("Prompt");
    engine::GameObject& panel = world.create("Terms");
    auto& consent = prompt.addComponent<UserConsentManager>();
    // This component comes from code and not from a scene file, so its panel is wired by hand
    // before the first step.
    consent.TermsPanel = &panel;
    world.step(0.05f);
    consent.OnClickNo();
    EXPECT_EQ(world.preferences().getInt("userConsent"), 0);
    EXPECT_FALSE(panel.activeSelf());

    AdsManagerWrapper::Instance->ShowInterstitial(true); // the shown ad's close loads the next one
    world.runFor(12, 0.05f);
    EXPECT_EQ(activeScene(), "MainMenuScene");
    // Consent was 1 until the click, so a "1" here has to come from a request made after it.
    EXPECT_EQ(lastNpa(), "1") << "the units use the new answer from their next load on";
}

} // namespace
