/*
 * Builds a small world with a simulated ad network and a fully wired ad manager, and offers
 * helpers to run time and count what the network recorded. The constructor installs the network
 * and links the units, but loads nothing. A test either calls ready() to go through the manager's
 * start-up or uses the units directly. Each test gets a fresh world; the app-open gate time is
 * static and has to be reset here.
 */
#pragma once

#include "ads/AdsManagerWrapper.h"
#include "ads/AppOpen.h"
#include "ads/BannerAd.h"
#include "ads/Interstitial.h"
#include "ads/RegisterAdsTypes.h"
#include "ads/RewardedInterPanel.h"
#include "ads/RewardedInterstitial.h"
#include "platform/engine/testing/World.h"
#include "platform/services/ads/Network.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A world with the ad network and an ad manager built as the first scene has it: six units on the
// manager's object and the rewarded-interstitial prompt. Every ad fills after 0.25 s unless a test
// says otherwise; full-screen ads stay up 2 s.
class AdsFixture : public ::testing::Test {
public:
    // Static and public so that free functions in the tests can start from it and change single
    // units.
    static ads::NetworkConfig quickConfig() {
        ads::NetworkConfig c;
        c.initSeconds = 0.1;
        c.defaults.latencySeconds = 0.25;
        c.defaults.showSeconds = 2;
        return c;
    }

protected:
    explicit AdsFixture(ads::NetworkConfig config = quickConfig()) {
        registerAdsTypes();
        // Static, so it outlives a test: without the reset, an app-open shown in one test could
        // close the gate in the next.
        AppOpen::Time1ForAds = engine::Time::WallClock::min();
        // A fixed start date keeps wall-clock results the same on every run.
        world.time().setNow(std::chrono::sys_days{std::chrono::year{2026} / 6 / 1});
        ui::install(world.engine());
        network = &ads::installNetwork(world.engine(), std::move(config));

        engine::GameObject& root = world.create("AdsManager");
        manager = &root.addComponent<AdsManagerWrapper>();
        inter = &unit<Interstitial>(root, "Interstitial", {"inter-0"});
        cp = &unit<Interstitial>(root, "CpInterstitial", {"cp-0"});
        banner = &unit<BannerAd>(root, "Banner", {"banner-0"});
        rectBanner = &unit<BannerAd>(root, "RectangleBanner", {"rect-0"});
        appOpen = &unit<AppOpen>(root, "AppOpen", {"open-0"});
        rewardInter = &unit<RewardedInterstitial>(root, "RewardedInterstitial", {"ri-0"});
        // Plain links between components, set by hand here; they have to be in place before
        // initialize is called.
        manager->_inter = inter;
        manager->_cp = cp;
        manager->_banner = banner;
        manager->_rectBanner = rectBanner;
        manager->_appOpen = appOpen;
        manager->_rewardInter = rewardInter;

        engine::GameObject& panelObject = root.scene().createObject("RewardPanel", &root);
        engine::GameObject& message = panelObject.scene().createObject("Message", &panelObject);
        msg = &message.addComponent<ui::Text>();
        // Made inactive before the panel component is added, so that `msg` is set before the
        // prompt first becomes active.
        panelObject.setActive(false);
        panel = &panelObject.addComponent<RewardedInterPanel>();
        panel->msg = msg;
        manager->RewardPanel = &panelObject;
    }

    // Puts the unit on a child object of `root`. The scene holds the component; callers only get a
    // reference.
    template <class U> U& unit(engine::GameObject& root, const char* name, std::vector<std::string> ids) {
        U& u = root.scene().createObject(name, &root).addComponent<U>();
        u.AdUnitID = std::move(ids);
        return u;
    }

    void runFor(float seconds) { world.runFor(seconds, 0.05f); }
    // Initialises and waits until every first load has been answered.
    void ready() {
        // Start-up takes 0.1 s and four loads follow 0.2 s apart, the last at about 0.7 s; its
        // answer comes near 1 s, inside the 1.2 s.
        manager->initialize(true);
        runFor(1.2f);
        ASSERT_TRUE(manager->InitSucceded);
    }
    // Log lines (info level) that start with one of the units' prefixes.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        // log() cannot be called on a const world, hence the cast; the entries are only read.
        for (const engine::LogEntry& e : const_cast<AdsFixture*>(this)->world.log().entries())
            if (e.message.rfind(prefix, 0) == 0) out.push_back(e.message);
        return out;
    }
    std::size_t requestsFor(const std::string& id) const {
        std::size_t n = 0;
        // Counts since the last clearRecords; each match adds 1.
        for (const ads::RecordedRequest& r : network->requests())
            n += r.adUnitId == id;
        return n;
    }
    std::size_t showsOf(ads::AdFormat format) const {
        std::size_t n = 0;
        for (const ads::RecordedShow& s : network->shows())
            n += s.format == format;
        return n;
    }
    // The app going to the background and back, as a phone reports it.
    void backgroundAndBack() {
        // Focus goes before the pause and returns after it. The step between lets a frame run
        // while paused, and the last one lets the units react to the resume.
        world.engine().application().notifyFocus(false);
        world.engine().application().notifyPause(true);
        world.step(0.05f);
        world.engine().application().notifyPause(false);
        world.engine().application().notifyFocus(true);
        world.step(0.05f);
    }

    // Holds the objects that the pointers below refer to, so none of them is deleted here.
    engine::testing::World world;
    ads::Network* network = nullptr;
    AdsManagerWrapper* manager = nullptr;
    Interstitial* inter = nullptr;
    Interstitial* cp = nullptr;
    BannerAd* banner = nullptr;
    BannerAd* rectBanner = nullptr;
    AppOpen* appOpen = nullptr;
    RewardedInterstitial* rewardInter = nullptr;
    RewardedInterPanel* panel = nullptr;
    ui::Text* msg = nullptr;
};
