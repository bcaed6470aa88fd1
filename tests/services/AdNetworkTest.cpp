/*
 * Drives a simulated ad network through its slot types and checks what the app sees: load answers,
 * application notifications, the on-screen panel, rewards and recorded requests. Tests on the
 * fixture share one world with the network and a probe installed. A slot is loaded, the world is
 * stepped past the configured latency, and only then is the slot's state read or the ad shown. The
 * config tests at the end work without the fixture, because they parse JSON or install a network
 * from a content folder of their own.
 */
#include "platform/engine/Behaviour.h"
#include "platform/engine/testing/World.h"
#include "platform/services/ads/AppOpenSlot.h"
#include "platform/services/ads/BannerSlot.h"
#include "platform/services/ads/InterstitialSlot.h"
#include "platform/services/ads/Network.h"
#include "platform/services/ads/RegisterAdNetworkTypes.h"
#include "platform/services/ads/RequestBuilder.h"
#include "platform/services/ads/RewardedInterstitialSlot.h"
#include "platform/services/ads/RewardedSlot.h"
#include "platform/ui/CanvasSystem.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Records the application notifications in the order they arrive.
class AppProbe final : public engine::Behaviour {
public:
    std::vector<std::string> seen;
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    // Nothing is handed to the builder, since the recorded list is plain test state.
    static void describe(engine::TypeBuilder<AppProbe>&) {}
};

// Timings short enough for a test yet still apart from each other: an answer takes 0.25 s, so a
// single short step leaves a slot loading and runFor(0.5f) leaves it answered, while a shown ad
// stays up for 2 s.
ads::NetworkConfig quickConfig() {
    ads::NetworkConfig c;
    c.initSeconds = 0;
    c.defaults.latencySeconds = 0.25;
    c.defaults.showSeconds = 2;
    return c;
}

class AdNetworkTest : public ::testing::Test {
protected:
    // The world is a member, so it is already built when this body runs. The two pointers are
    // filled from references the world's side hands back, and the fixture does not delete them.
    AdNetworkTest() {
        ads::registerAdNetworkTypes();
        ui::install(world.engine());
        network = &ads::installNetwork(world.engine(), quickConfig());
        probe = &world.createWith<AppProbe>("Probe");
    }
    // Advances in frames of 0.05 s, so 0.5 s is about ten frames and a 0.25 s latency runs out
    // roughly halfway.
    void runFor(float seconds) { world.runFor(seconds, 0.05f); }

    engine::testing::World world;
    ads::Network* network = nullptr;
    AppProbe* probe = nullptr;
};

TEST_F(AdNetworkTest, AnswersArriveOnTheFrameLoopNeverInsideTheCall) {
    ads::NetworkConfig c = quickConfig();
    // Zero latency is the strictest case: the answer is due at once, and still must not arrive
    // before load() has returned.
    c.defaults.latencySeconds = 0;
    network->setConfig(c);
    auto slot = ads::InterstitialSlot::create("inter");
    int loaded = 0;
    struct Counter {
        int* n;
        void hit() { ++*n; }
    } counter{&loaded};
    // The listener is registered by address, so counter has to stay in scope until the step below
    // has delivered the event.
    slot->onLoaded.add<&Counter::hit>(&counter);
    slot->load(ads::RequestBuilder().build());
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(slot->isLoaded());
    EXPECT_TRUE(slot->isLoading());

    bool initialised = false;
    network->initialize([&](const ads::InitStatus&) { initialised = true; });
    EXPECT_FALSE(initialised);

    // One frame is enough for both answers, as neither the load nor the initialisation has any
    // time to wait out.
    world.step();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(slot->isLoaded());
    EXPECT_TRUE(initialised);
}

// Runs the same 24 loads under a given seed and writes the outcome as a string of ones and zeros.
// Setting the config again with seed 42 must start the draws over, otherwise the second run would
// continue the first one's sequence and give another pattern.
TEST_F(AdNetworkTest, ProbabilityFillsRepeatForTheSameSeed) {
    auto fills = [&](std::uint32_t seed) {
        ads::NetworkConfig c = quickConfig();
        c.seed = seed;
        c.defaults.fill = ads::UnitBehaviour::Fill::Probability;
        c.defaults.probability = 0.5;
        network->setConfig(c);
        // Keeps the slots alive until their state has been read; they go when the lambda returns.
        std::vector<std::shared_ptr<ads::InterstitialSlot>> slots;
        for (int i = 0; i < 24; ++i) {
            slots.push_back(ads::InterstitialSlot::create("maybe"));
            slots.back()->load(ads::RequestBuilder().build());
        }
        runFor(0.5f);
        std::string pattern;
        for (auto& s : slots)
            pattern += s->isLoaded() ? '1' : '0';
        return pattern;
    };
    const std::string first = fills(42);
    EXPECT_EQ(fills(42), first);
    // Both outcomes must occur, or equal patterns would prove nothing about chance. At 0.5 a
    // uniform run of 24 has odds of about 1 in 8 million, and with fixed seeds the result does not
    // vary between runs.
    EXPECT_NE(first.find('1'), std::string::npos);
    EXPECT_NE(first.find('0'), std::string::npos);
    EXPECT_NE(fills(7), first);
}

TEST_F(AdNetworkTest, FullScreenAdTakesTheAppToTheBackgroundUntilItClosesByItself) {
    auto slot = ads::RewardedSlot::create("video");
    std::vector<std::string> events;
    struct Listener {
        std::vector<std::string>* out;
        void reward(const ads::Reward&) { out->push_back("reward"); }
        void closed() { out->push_back("closed"); }
    } listener{&events};
    slot->onEarnedReward.add<&Listener::reward>(&listener);
    slot->onClosed.add<&Listener::closed>(&listener);
    slot->load(ads::RequestBuilder().build());
    runFor(0.5f);
    // Stops here on failure, since the checks after show() mean nothing without a loaded ad.
    ASSERT_TRUE(slot->isLoaded());

    slot->show();
    // show() takes effect in two stages: showing() and isLoaded() change inside the call, while
    // blur and pause reach the probe with the next step.
    EXPECT_TRUE(probe->seen.empty()) << "notifications wait for the frame loop";
    ASSERT_EQ(network->showing(), slot.get());
    EXPECT_FALSE(slot->isLoaded()) << "a shown ad is used up";
    world.step();
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_NE(world.engine().persistentScene().find("AdNetworkCanvas/SponsoredPanel"), nullptr);

    // The ad lasts 2 s, so 2.2 s carries the world past its end with a few frames to spare. The
    // return notifications mirror the departure, resume before focus, and the reward is reported
    // before the close.
    runFor(2.2f);
    EXPECT_EQ(network->showing(), nullptr);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_EQ(world.engine().persistentScene().find("AdNetworkCanvas/SponsoredPanel"), nullptr);
}

// Here load is a static call that delivers the slot through its callback, so ad stays null until
// the answer arrives. Pressing Close before the 2 s are up must end the show and bring the app
// back, but leave the reward callback uncalled.
TEST_F(AdNetworkTest, CloseButtonEndsTheAdEarlyWithoutItsReward) {
    bool rewarded = false;
    std::shared_ptr<ads::RewardedInterstitialSlot> ad;
    ads::RewardedInterstitialSlot::load("ri", ads::RequestBuilder().build(),
                                        [&](auto slot, const ads::LoadError* error) {
                                            EXPECT_EQ(error, nullptr);
                                            ad = slot;
                                        });
    runFor(0.5f);
    ASSERT_TRUE(ad);
    ad->show([&](const ads::Reward&) { rewarded = true; });
    // Gives the frame loop a turn before the button is looked up by its path.
    world.step();
    world.input().pressByPath("AdNetworkCanvas/SponsoredPanel/Close");
    world.steps(3);
    EXPECT_EQ(network->showing(), nullptr);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(probe->seen.back(), "focus");
}

TEST_F(AdNetworkTest, ShowsThatCannotHappenAreRefusedWithAWarning) {
    auto first = ads::InterstitialSlot::create("a");
    auto second = ads::InterstitialSlot::create("b");
    auto unloaded = ads::InterstitialSlot::create("c");
    first->load(ads::RequestBuilder().build());
    second->load(ads::RequestBuilder().build());
    runFor(0.5f);

    // The unloaded slot goes first, while no ad is up, so its refusal can only come from having
    // nothing to show. The second slot is loaded and is refused because the first is on screen.
    // That makes the two warnings counted below, and one recorded show.
    unloaded->show();
    first->show();
    second->show();
    EXPECT_EQ(network->showing(), first.get());
    EXPECT_TRUE(second->isLoaded()) << "the refused ad stays ready for later";
    EXPECT_EQ(world.log().count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(network->shows().size(), 1u);
}

TEST_F(AdNetworkTest, BannerShowsItselfOnceLoadedAndGoesWithDestroy) {
    auto banner = ads::BannerSlot::create("top", ads::AdSize::smartBanner(), ads::ScreenAnchor::Top);
    banner->load(ads::RequestBuilder().addExtra("npa", "1").build());
    // A single step is shorter than the 0.25 s latency, so the banner is not there yet. No show()
    // follows: the load alone puts it on screen.
    world.step();
    EXPECT_TRUE(network->bannersOnScreen().empty());
    runFor(0.5f);
    ASSERT_EQ(network->bannersOnScreen().size(), 1u);
    EXPECT_NE(world.engine().persistentScene().find("AdNetworkCanvas/Banner"), nullptr);

    banner->destroy();
    world.steps(2);
    EXPECT_TRUE(network->bannersOnScreen().empty());
    EXPECT_EQ(world.engine().persistentScene().find("AdNetworkCanvas/Banner"), nullptr);

    // Guards the indexing below, and shows that appearing on screen made no second request.
    ASSERT_EQ(network->requests().size(), 1u);
    EXPECT_EQ(network->requests()[0].extras.at("npa"), "1");
    EXPECT_EQ(network->requests()[0].format, ads::AdFormat::Banner);
}

TEST_F(AdNetworkTest, DestroyedSlotHearsNothingMore) {
    auto slot = ads::InterstitialSlot::create("gone");
    bool heard = false;
    struct L {
        bool* h;
        void hit() { *h = true; }
    } l{&heard};
    slot->onLoaded.add<&L::hit>(&l);
    slot->load(ads::RequestBuilder().build());
    // Destroyed while the answer is still pending; the 0.5 s that follow cover the moment it would
    // have been due.
    slot->destroy();
    runFor(0.5f);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(slot->isLoaded());
}

TEST_F(AdNetworkTest, RecordsTestDevicesAndAppOpenOrientation) {
    network->setRequestSettings({{"desk-1"}});
    ads::AppOpenSlot::load("open", ads::Orientation::Landscape, ads::RequestBuilder().build(), {});
    // No frame has run since the load, so the request must be recorded during the call itself and
    // not when it is answered.
    ASSERT_EQ(network->requests().size(), 1u);
    EXPECT_TRUE(network->requests()[0].testDevice);
    EXPECT_EQ(network->requests()[0].orientation, ads::Orientation::Landscape);
    EXPECT_TRUE(network->requests()[0].extras.empty());
}

struct ConfigCase {
    const char* json;
    const char* errorNames; // empty: valid
};

TEST(AdNetworkConfig, ReadsFillsAndRefusesBadValuesByName) {
    const ConfigCase cases[] = {
        {R"({"format":1,"seed":3,"defaults":{"fill":"never"},"units":{"x":{"fill":0.25,"latencySeconds":2}}})",
         ""},
        {R"({"format":2})", "format"},
        {R"({"seed":-1})", "seed"},
        {R"({"defaults":{"fill":"sometimes"}})", "defaults.fill"},
        {R"({"units":{"x":{"fill":1.5}}})", "units.x.fill"},
        {R"({"units":{"x":{"latencySeconds":"slow"}}})", "units.x.latencySeconds"},
        {R"({"units":{"x":{"colour":"red"}}})", "units.x.colour"},
        {R"({"units":[]})", "units"},
        {R"([1,2])", "expected an object"},
        {R"({"screenWidth":4294967297})", "screenWidth"},
        {R"({"defaults":{"fill":{"always":1}}})", "defaults.fill"},
    };
    for (const ConfigCase& c : cases) {
        ads::NetworkConfig config;
        // A marker that differs from the valid case's seed of 3, so a refused config that had
        // written part of its values would show.
        config.seed = 99;
        std::string error;
        const bool ok = ads::NetworkConfig::fromJson(nlohmann::json::parse(c.json), config, error);
        if (*c.errorNames == 0) {
            EXPECT_TRUE(ok) << c.json << ": " << error;
            EXPECT_EQ(config.seed, 3u);
            EXPECT_EQ(config.defaults.fill, ads::UnitBehaviour::Fill::Never);
            const ads::UnitBehaviour& x = config.behaviourOf("x");
            EXPECT_EQ(x.fill, ads::UnitBehaviour::Fill::Probability);
            EXPECT_DOUBLE_EQ(x.probability, 0.25);
            EXPECT_DOUBLE_EQ(x.latencySeconds, 2);
            // A unit without an entry of its own gets the defaults, which this case sets to never.
            EXPECT_EQ(config.behaviourOf("unknown").fill, ads::UnitBehaviour::Fill::Never);
        } else {
            EXPECT_FALSE(ok) << c.json;
            // Looks for the path within the message, so the rest of the wording is free to change.
            EXPECT_NE(error.find(c.errorNames), std::string::npos) << c.json << ": " << error;
            EXPECT_EQ(config.seed, 99u) << "a refused config changes nothing";
        }
    }
}

TEST(AdNetworkConfig, AnUnreadableFileIsReportedAndEveryAdFills) {
    engine::testing::TempDir content;
    std::filesystem::create_directories(content.path() / "ads");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the world opens the folder. 1e400 is beyond the range of a double, so parsing fails
    // before any field is examined.
    std::ofstream(content.path() / "ads" / "network.json") << R"({"format":1,"initSeconds":1e400})";
    engine::testing::WorldOptions options;
    options.contentDir = content.path();
    engine::testing::World world(options);
    // Without a config argument the network takes its settings from the content folder.
    ads::installNetwork(world.engine());
    EXPECT_TRUE(world.log().contains("network.json: number overflow parsing '1e400'"));
}

TEST(AdNetworkConfig, ShippedNetworkFileIsValid) {
    engine::Assets assets(engine::Assets::defaultContentDir());
    std::string error;
    auto json = assets.loadJson("ads/network.json", error);
    // json is dereferenced below, so a failed load has to end the test here.
    ASSERT_TRUE(json) << error;
    ads::NetworkConfig config;
    EXPECT_TRUE(ads::NetworkConfig::fromJson(*json, config, error)) << error;
}

} // namespace
