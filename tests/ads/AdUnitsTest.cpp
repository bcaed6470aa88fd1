/*
 * Exercises the ad units against a simulated network: how they work through their identifier
 * lists, pass on consent, guard banners and hand out rewards, and when an app-open ad may appear
 * on resume. Loads and shows are started by direct calls, and the answers arrive as the world
 * runs, so tests alternate calls with short waits. Results are read from the log, the network's
 * request records and the units' flags. The app-open tests depend on two separate conditions, a
 * wall-clock gap of thirty seconds and the manager's AdShown flag, and move the clock by hand to
 * tell them apart.
 */
#include "AdsFixture.h"

#include "ads/Rewarded.h"

namespace {

using AdUnitsTest = AdsFixture;

// Starts from the fixture's quick settings and changes just the listed identifiers so that they
// never fill; the rest keep their behaviour.
ads::NetworkConfig failing(std::initializer_list<const char*> ids) {
    ads::NetworkConfig c = AdsFixture::quickConfig();
    for (const char* id : ids)
        c.unit(id).fill = ads::UnitBehaviour::Fill::Never;
    return c;
}

// Two refusals lead to the third identifier, which fills. After the show the numbering has to
// start again at 0 and not at the identifier that last worked.
TEST_F(AdUnitsTest, WaterfallTriesEachIdentifierAndStartsAgainAtZeroAfterAShow) {
    network->setConfig(failing({"inter-a", "inter-b"}));
    inter->AdUnitID = {"inter-a", "inter-b", "inter-c"};
    inter->LoadAd();
    runFor(1.0f);
    EXPECT_EQ(linesStartingWith("Inter"),
              (std::vector<std::string>{"Inter Loading with ID Number0", "Inter Loading with ID Number1",
                                        "Inter Loading with ID Number2", "Inter Loaded with ID Number2"}));
    ASSERT_TRUE(inter->isAdAvailable());

    world.log().clear();
    inter->ShowAd();
    runFor(2.5f); // the ad closes by itself; the next load starts from the first identifier
    std::vector<std::string> lines = linesStartingWith("Inter");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Inter Show Called");
    EXPECT_EQ(lines[1], "Inter Loading with ID Number0");
}

// With one identifier there is nothing to fall back on, so a failure ends the attempt: the loading
// flag drops and the count is back at 0, ready for a new start.
TEST_F(AdUnitsTest, SingleFailingIdentifierLogsItsFailureAndGoesIdle) {
    network->setConfig(failing({"inter-0", "banner-0", "open-0", "ri-0"}));
    struct Case {
        const char* failureLine;
        std::function<void()> load;
        std::function<bool()> loading;
    };
    const Case cases[] = {
        {"Inter Failed to Load", [&] { inter->LoadAd(); }, [&] { return inter->AdLoading; }},
        {"Banner Failed to Load", [&] { banner->ShowAd(ads::ScreenAnchor::Top, ads::AdSize::smartBanner()); },
         [&] { return banner->AdLoading; }},
        {"App Open Failed to Load", [&] { appOpen->LoadAd(); }, [&] { return appOpen->AdLoading; }},
        {"RewardInterStitial Failed to Load", [&] { rewardInter->LoadAd(); },
         [&] { return rewardInter->AdLoading; }},
    };
    for (const Case& c : cases) {
        world.log().clear();
        c.load();
        // The flag is up as soon as the call returns, before the network has answered.
        EXPECT_TRUE(c.loading());
        runFor(0.4f);
        EXPECT_TRUE(world.log().contains(c.failureLine)) << c.failureLine;
        EXPECT_FALSE(c.loading()) << c.failureLine;
    }
    EXPECT_EQ(inter->AdCount, 0);
    const std::size_t before = requestsFor("inter-0");
    // The query is not a plain read: finding no ad, it sends a request of its own.
    EXPECT_FALSE(inter->isAdAvailable());
    EXPECT_EQ(requestsFor("inter-0"), before + 1) << "the next query starts a new load";
}

TEST_F(AdUnitsTest, EmptyIdentifierListIsReportedOnceAndLoadsNothing) {
    inter->AdUnitID.clear();
    banner->AdUnitID.clear();
    appOpen->AdUnitID.clear();
    rewardInter->AdUnitID.clear();
    // Three rounds over four units must leave four errors, one for each unit, which shows that a
    // unit remembers having reported its empty list.
    for (int i = 0; i < 3; ++i) {
        inter->LoadAd();
        EXPECT_FALSE(inter->isAdAvailable());
        banner->ShowAd(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
        appOpen->ShowAd();
        rewardInter->ShowAd(nullptr);
    }
    runFor(0.5f);
    EXPECT_TRUE(network->requests().empty());
    EXPECT_EQ(world.log().count(engine::LogLevel::Error), 4);
    EXPECT_FALSE(inter->AdLoading);
    EXPECT_FALSE(banner->AdLoading);
    EXPECT_FALSE(appOpen->AdLoading);
    EXPECT_FALSE(rewardInter->AdLoading);
}

TEST_F(AdUnitsTest, ConsentIsReadAtEveryLoadAndSentAsNpa) {
    struct Case {
        std::optional<int> stored;
        const char* npa;
    };
    // A missing choice counts as a refusal. The final 0 after a 1 shows that a consent taken back
    // reaches the next load, so the value cannot have been kept from an earlier one.
    const Case cases[] = {{std::nullopt, "1"}, {0, "1"}, {1, "0"}, {0, "1"}};
    for (const Case& c : cases) {
        if (c.stored)
            world.preferences().setInt("userConsent", *c.stored);
        else
            world.preferences().deleteKey("userConsent");
        network->clearRecords();
        // No time passes between the cases, so the previous request is still unanswered; the flag
        // it left is cleared by hand before the next load.
        inter->AdLoading = false;
        inter->LoadAd();
        // A banner ignores a show while it is loading, so the previous round's load is called off
        // first.
        banner->HideAd();
        banner->ShowAd(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
        appOpen->LoadAd();
        rewardInter->LoadAd();
        ASSERT_EQ(network->requests().size(), 4u);
        for (const auto& r : network->requests()) {
            // These two formats send no extras at all, so the choice is visible only in the
            // interstitial and banner requests.
            if (r.format == ads::AdFormat::AppOpen || r.format == ads::AdFormat::RewardedInterstitial) {
                EXPECT_TRUE(r.extras.empty()) << r.adUnitId;
            } else {
                EXPECT_EQ(r.extras.at("npa"), c.npa) << r.adUnitId;
            }
        }
        EXPECT_EQ(inter->Consent, std::string(c.npa) == "0");
    }
}

TEST_F(AdUnitsTest, ConsentChangeKeepsTheLoadedAd) {
    world.preferences().setInt("userConsent", 1);
    inter->LoadAd();
    runFor(0.4f);
    ASSERT_TRUE(inter->isAdAvailable());
    world.preferences().setInt("userConsent", 0);
    // An ad already loaded stays valid when the choice changes, and asking for it sends nothing:
    // the request count remains 1.
    EXPECT_TRUE(inter->isAdAvailable());
    EXPECT_EQ(requestsFor("inter-0"), 1u);
}

TEST_F(AdUnitsTest, BannerIgnoresShowsWhileLoadingOrOnScreen) {
    banner->AdUnitID = {"banner-0", "banner-1"};
    banner->ShowAd(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
    banner->ShowAd(ads::ScreenAnchor::Bottom, ads::AdSize::mediumRectangle()); // while loading
    runFor(0.4f);
    banner->ShowAd(ads::ScreenAnchor::Center, ads::AdSize::mediumRectangle()); // on screen
    ASSERT_EQ(network->bannersOnScreen().size(), 1u);
    // The first call's anchor survives, and one request in total shows that the two later calls
    // were dropped, not queued.
    EXPECT_EQ(network->bannersOnScreen()[0]->anchor(), ads::ScreenAnchor::Top);
    EXPECT_EQ(network->requests().size(), 1u);
}

TEST_F(AdUnitsTest, HideThenShowLoadsAFreshBannerFromTheFirstIdentifier) {
    network->setConfig(failing({"banner-0"}));
    banner->AdUnitID = {"banner-0", "banner-1"};
    banner->ShowAd(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
    runFor(0.6f);
    // Index 1 means that the second identifier supplied the banner, so a new start from the first
    // one can be told from a mere repeat.
    ASSERT_EQ(banner->AdCount, 1);
    ASSERT_EQ(network->bannersOnScreen().size(), 1u);
    banner->HideAd();
    EXPECT_TRUE(network->bannersOnScreen().empty()) << "a hide takes the banner away at once";
    network->clearRecords();
    banner->ShowAd(ads::ScreenAnchor::BottomLeft, ads::AdSize::mediumRectangle());
    ASSERT_FALSE(network->requests().empty());
    // Checked without a wait: the request goes out within ShowAd itself, with the new anchor.
    EXPECT_EQ(network->requests()[0].adUnitId, "banner-0");
    EXPECT_EQ(network->requests()[0].anchor, ads::ScreenAnchor::BottomLeft);
}

TEST_F(AdUnitsTest, BannerHiddenWhileLoadingNeverAppears) {
    banner->ShowAd(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
    banner->HideAd();
    runFor(0.6f);
    EXPECT_TRUE(network->bannersOnScreen().empty());
    EXPECT_FALSE(banner->AdLoading);
    EXPECT_EQ(banner->AdView, nullptr);

    // Should an answer still reach the unit after the hide, the banner is destroyed again.
    banner->AdView = ads::BannerSlot::create("banner-0", ads::AdSize::smartBanner(), ads::ScreenAnchor::Top);
    // Sets up by hand the state of a late answer: a view exists, a hide was asked for and the load
    // still counts as running. The handler must then drop the view and end the load.
    banner->AdHideCalled = true;
    banner->AdLoading = true;
    banner->HandleOnAdLoaded();
    EXPECT_FALSE(banner->AdLoading);
    EXPECT_EQ(banner->AdView, nullptr);
}

class AppOpenGateTest : public AdsFixture {
protected:
    void SetUp() override {
        ready();
        // Empties the records after the set-up, so that its own loads are not mixed with what the
        // test does.
        network->clearRecords();
    }
    std::size_t appOpens() const { return showsOf(ads::AdFormat::AppOpen); }
    // Lets a shown ad close by itself and the app come back, then its next ad load.
    void waitOut() { runFor(2.6f); }
};

TEST_F(AppOpenGateTest, FirstResumeShowsThenTheGateHoldsForThirtySeconds) {
    backgroundAndBack();
    EXPECT_EQ(appOpens(), 1u) << "the first resume passes the gate";
    waitOut(); // the ad's own close is a resume too, within the 30 s
    EXPECT_EQ(appOpens(), 1u);

    // This refused resume must not restart the thirty seconds. If it did, the one 11 s later would
    // be refused too, whereas 20 + 11 = 31 s after the first show it passes.
    world.time().advanceWallClock(20);
    backgroundAndBack();
    EXPECT_EQ(appOpens(), 1u) << "a second resume within 30 s shows nothing";

    world.time().advanceWallClock(11);
    backgroundAndBack();
    EXPECT_EQ(appOpens(), 2u);
}

TEST_F(AppOpenGateTest, ClosingAnAppOpenAdShownForOverThirtySecondsShowsNoSecondOne) {
    backgroundAndBack();
    ASSERT_EQ(appOpens(), 1u);
    ASSERT_NE(network->showing(), nullptr);
    // With 45 s gone the time gate alone would let another ad through, so it is the AdShown flag
    // that holds it back on this resume.
    world.time().advanceWallClock(45); // the player looks at the ad for a while
    waitOut();                         // then it closes, and closing it resumes the app
    EXPECT_EQ(network->showing(), nullptr);
    EXPECT_EQ(appOpens(), 1u) << "no full-screen ad as the direct result of closing one";
    EXPECT_FALSE(manager->AdShown) << "the resume clears the flag";

    // The flag blocks one resume only; it has been cleared by now, and the time gate is open
    // again.
    world.time().advanceWallClock(31);
    backgroundAndBack();
    EXPECT_EQ(appOpens(), 2u) << "a real resume later still passes the gate";
}

TEST_F(AppOpenGateTest, ResumeRightAfterAnyFullScreenAdShowsNothingAndClearsTheFlag) {
    struct Case {
        const char* what;
        std::function<void()> show;
        std::size_t appOpensShown;
    };
    // The last number counts the shown ad itself: the manager's app-open ad is of the format being
    // counted, so 1 there still means that the resume added none.
    const Case cases[] = {
        {"interstitial", [&] { manager->ShowInterstitial(true); }, 0},
        {"rewarded interstitial", [&] { manager->ShowRewardedInterStitial(nullptr); }, 0},
        {"manager's app-open", [&] { manager->ShowAppOpen(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens the time gate before each case, which leaves AdShown as the one thing that can
        // stop the resume.
        world.time().advanceWallClock(60);
        const std::size_t before = appOpens();
        c.show();
        ASSERT_NE(network->showing(), nullptr);
        ASSERT_TRUE(manager->AdShown);
        waitOut(); // the ad closes and the app resumes
        EXPECT_EQ(network->showing(), nullptr);
        EXPECT_EQ(appOpens(), before + c.appOpensShown) << "no app-open ad on the resume after it";
        EXPECT_FALSE(manager->AdShown) << "the resume clears the flag";
        // Gives the units time to load again, as the next case expects an ad to be ready at once.
        runFor(0.5f); // the units load their next ads
    }
}

TEST_F(AppOpenGateTest, ManagersOwnAppOpenDoesNotMoveTheGate) {
    world.time().advanceWallClock(60);
    manager->ShowAppOpen();
    // The minimum value means that no resume has shown an ad yet; the manager's own show leaves it
    // untouched.
    EXPECT_EQ(AppOpen::Time1ForAds, engine::Time::WallClock::min());
    waitOut();
    backgroundAndBack();
    // One show by the manager and one by the resume. Had the first started the gate, only a few
    // seconds would have passed and the second would be refused.
    EXPECT_EQ(appOpens(), 2u) << "the next real resume still passes the gate";
}

TEST_F(AppOpenGateTest, NothingBeforeTheManagerIsReady) {
    // Even the very first resume, which the time gate would allow, is refused while this flag is
    // false.
    manager->InitSucceded = false;
    backgroundAndBack();
    EXPECT_EQ(appOpens(), 0u);
}

TEST_F(AdUnitsTest, RewardIsHandedOnInTheFrameAfterTheNetworkReportsIt) {
    ready();
    long long rewardedFrame = -1;
    long long reportedFrame = -1;
    manager->ShowRewardedInterStitial([&] { rewardedFrame = world.time().frameCount(); });
    ASSERT_NE(network->showing(), nullptr);
    // Runs until the ad has closed and the reward has been handed over, whichever comes last. The
    // steps are short, and the ten-second limit ends the test if the reward never comes.
    while (network->showing() || rewardedFrame < 0) {
        world.step(0.05f);
        // The flag is sampled after every step, and just its first sighting is kept; the callback
        // notes its own frame, so the two can be compared.
        if (rewardInter->isRewarded && reportedFrame < 0) reportedFrame = world.time().frameCount();
        ASSERT_LT(world.time().unscaledTime(), 10.0);
    }
    ASSERT_GE(reportedFrame, 0);
    EXPECT_EQ(rewardedFrame, reportedFrame + 1);
}

TEST_F(AdUnitsTest, RewardedUnitRewardsOnceWatched) {
    // This unit is built here on the manager's object and driven directly, without going through
    // the manager.
    Rewarded& video = unit<Rewarded>(manager->gameObject(), "Rewarded", {"video-0"});
    video.LoadAd();
    runFor(0.4f);
    ASSERT_TRUE(video.isAdAvailable());
    int rewards = 0;
    video.ShowAd([&] { ++rewards; });
    runFor(2.6f);
    // Exactly one: neither the end of the video nor its closing may pay out a second time.
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(world.log().contains("Rewarded Loading with ID Number0"));
}

} // namespace
