/*
 * Checks the ad manager as a whole: its timed start-up, which ad each show call leads to, when
 * AdShown is set, and that one manager lives on across scenes. Tests change the network's
 * configuration before ready(), because the first loads go out during start-up. Afterwards they
 * call the manager and look at what the network is showing or has recorded.
 */
#include "AdsFixture.h"

namespace {

using AdsManagerTest = AdsFixture;

TEST_F(AdsManagerTest, NothingShowsBeforeTheInitRoutineHasRequestedEveryFirstLoad) {
    manager->ShowInterstitial(true);
    manager->ShowCpinterstitial();
    manager->ShowAppOpen();
    manager->ShowBanner(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
    EXPECT_FALSE(manager->IsInterstitialAvailable());
    EXPECT_FALSE(manager->AdShown);
    // Refused calls must not load anything either, or the counts in the steps below would be off.
    EXPECT_TRUE(network->requests().empty());

    manager->initialize(true);
    EXPECT_TRUE(network->requests().empty()) << "the service answers on the frame loop";
    // The service answers after 0.1 s; then the loads go out 0.2 s of game time apart.
    struct Step {
        float at;
        std::size_t requests;
        bool ready;
    };
    // The loads go out near 0.1, 0.3, 0.5 and 0.7 s, and each is looked for one step later. The
    // samples in between catch a load that comes too early. The manager turns ready with the
    // fourth request, without waiting for its answer.
    const Step steps[] = {{0.05f, 0, false}, {0.15f, 1, false}, {0.25f, 1, false}, {0.35f, 2, false},
                          {0.45f, 2, false}, {0.55f, 3, false}, {0.65f, 3, false}, {0.75f, 4, true}};
    double start = world.time().unscaledTime();
    // The small tolerance keeps rounding in the summed 0.05 s steps from adding one step too many.
    for (const Step& s : steps) {
        while (world.time().unscaledTime() - start < s.at - 1e-4)
            world.step(0.05f);
        EXPECT_EQ(network->requests().size(), s.requests) << "at " << s.at;
        EXPECT_EQ(manager->InitSucceded, s.ready) << "at " << s.at;
    }
    std::vector<std::string> order;
    for (const auto& r : network->requests())
        order.push_back(r.adUnitId);
    EXPECT_EQ(order, (std::vector<std::string>{"inter-0", "cp-0", "ri-0", "open-0"}));
    EXPECT_EQ(linesStartingWith("Init"), (std::vector<std::string>{"Init Called", "Init Success"}));
}

TEST_F(AdsManagerTest, InitRoutineWaitsInGameTime) {
    manager->initialize(false);
    // Enough for the service to answer and the first load to go out, but not the second.
    runFor(0.2f);
    world.time().setTimeScale(0);
    runFor(2.0f);
    EXPECT_FALSE(manager->InitSucceded);
    EXPECT_EQ(network->requests().size(), 1u);
    world.time().setTimeScale(1);
    // The three remaining waits of 0.2 s need 0.6 s once game time runs again.
    runFor(0.7f);
    EXPECT_TRUE(manager->InitSucceded);
}

TEST_F(AdsManagerTest, InterstitialRouteOpensThePromptWhenARewardedInterstitialIsLoaded) {
    ready();
    network->clearRecords();
    // With false the prompt may come first; with true, as in other tests here, the plain
    // interstitial is shown at once.
    manager->ShowInterstitial(false);
    EXPECT_TRUE(manager->RewardPanel->activeSelf());
    EXPECT_TRUE(network->shows().empty()) << "the prompt comes first; no ad yet";
    EXPECT_TRUE(network->requests().empty());
}

TEST_F(AdsManagerTest, PromptIsNotOfferedWithoutALoadedRewardedInterstitial) {
    ads::NetworkConfig config = quickConfig();
    config.unit("ri-0").fill = ads::UnitBehaviour::Fill::Never;
    network->setConfig(config);
    ready();
    network->clearRecords();
    manager->ShowInterstitial(false);
    EXPECT_FALSE(manager->RewardPanel->activeSelf());
    // The plain interstitial is loaded by now, yet the call does not fall back to it.
    EXPECT_TRUE(network->shows().empty());
    // Finding no rewarded interstitial makes the unit ask for one again.
    EXPECT_EQ(requestsFor("ri-0"), 1u);
}

TEST_F(AdsManagerTest, PlainInterstitialShowsOnlyWhenLoaded) {
    ads::NetworkConfig config = quickConfig();
    // The request goes out during ready() and is answered about 5 s later, so the first show at
    // 1.2 s finds nothing and the second, 5 s on, finds the ad.
    config.unit("inter-0").latencySeconds = 5;
    network->setConfig(config);
    ready();
    manager->ShowInterstitial(true);
    EXPECT_EQ(network->showing(), nullptr);
    EXPECT_FALSE(manager->AdShown);
    runFor(5);
    manager->ShowInterstitial(true);
    ASSERT_NE(network->showing(), nullptr);
    EXPECT_EQ(network->showing()->format(), ads::AdFormat::Interstitial);
    EXPECT_TRUE(manager->AdShown);
}

TEST_F(AdsManagerTest, ShowAppOpenSetsAdShownEvenWithNothingLoaded) {
    ads::NetworkConfig config = quickConfig();
    config.unit("open-0").fill = ads::UnitBehaviour::Fill::Never;
    network->setConfig(config);
    ready();
    manager->ShowAppOpen();
    // Unlike ShowInterstitial, which leaves the flag down when no ad comes up.
    EXPECT_TRUE(manager->AdShown);
    EXPECT_EQ(network->showing(), nullptr);
}

TEST_F(AdsManagerTest, RewardedVideoIsNeverAvailableAndNeverRewards) {
    ready();
    bool called = false;
    manager->ShowRewardedVideo([&] { called = true; });
    // Longer than a load and a 2 s show together, so a late reward would be noticed.
    runFor(3);
    EXPECT_FALSE(manager->IsRewardedVideoAvailable());
    EXPECT_FALSE(called);
    EXPECT_TRUE(network->shows().empty());
}

TEST_F(AdsManagerTest, SecondManagerDestroysItsOwnObjectAndTheFirstSurvivesSceneLoads) {
    engine::GameObject& again = world.create("AdsManager (2)");
    again.addComponent<AdsManagerWrapper>();
    // The second manager's object is gone after one frame.
    world.step();
    EXPECT_EQ(AdsManagerWrapper::Instance.get(), manager);
    EXPECT_EQ(world.engine().activeScene().find("AdsManager (2)"), nullptr);
    // Objects in the persistent scene are not unloaded with the active one.
    EXPECT_EQ(&manager->gameObject().scene(), &world.engine().persistentScene());
}

TEST_F(AdsManagerTest, LogShowsTheLatestLineOnItsLabel) {
    engine::GameObject& label = world.create("Label");
    manager->_log = &label.addComponent<ui::Text>();
    manager->initialize(true);
    // Stops after the first load is requested and before its answer, so this is the newest line.
    runFor(0.2f);
    EXPECT_EQ(manager->_log->text, "Inter Loading with ID Number0");
}

} // namespace
