#pragma once

// The first scene's ad manager with its six units and the rewarded-interstitial prompt, built in a
// test world and made ready (every ad fills after 0.25 s), so that gameplay and menu tests can see
// which ads the screens asked for.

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

#include <string>
#include <vector>

namespace flowtest {

struct AdsInWorld {
    ads::Network* network = nullptr;
    AdsManagerWrapper* manager = nullptr;
    BannerAd* banner = nullptr;
    BannerAd* rectBanner = nullptr;
    engine::GameObject* rewardPanel = nullptr;

    explicit AdsInWorld(engine::testing::World& world) {
        registerAdsTypes();
        AppOpen::Time1ForAds = engine::Time::WallClock::min();
        ui::install(world.engine());
        ads::NetworkConfig config;
        config.initSeconds = 0.1;
        config.defaults.latencySeconds = 0.25;
        config.defaults.showSeconds = 2;
        network = &ads::installNetwork(world.engine(), std::move(config));
        engine::GameObject& root = world.create("AdsManager");
        manager = &root.addComponent<AdsManagerWrapper>();
        auto unit = [&]<class U>(U*, const char* name, const char* id) -> U& {
            U& u = root.scene().createObject(name, &root).addComponent<U>();
            u.AdUnitID = {id};
            return u;
        };
        manager->_inter = &unit((Interstitial*)nullptr, "Interstitial", "inter-0");
        manager->_cp = &unit((Interstitial*)nullptr, "CpInterstitial", "cp-0");
        manager->_banner = banner = &unit((BannerAd*)nullptr, "Banner", "banner-0");
        manager->_rectBanner = rectBanner = &unit((BannerAd*)nullptr, "RectangleBanner", "rect-0");
        manager->_appOpen = &unit((AppOpen*)nullptr, "AppOpen", "open-0");
        manager->_rewardInter = &unit((RewardedInterstitial*)nullptr, "RewardedInterstitial", "ri-0");
        engine::GameObject& panelObject = root.scene().createObject("RewardPanel", &root);
        engine::GameObject& message = panelObject.scene().createObject("Message", &panelObject);
        panelObject.setActive(false);
        auto& panel = panelObject.addComponent<RewardedInterPanel>();
        panel.msg = &message.addComponent<ui::Text>();
        manager->RewardPanel = &panelObject;
        rewardPanel = &panelObject;
        manager->initialize(true);
        world.runFor(1.2f, 0.05f);
    }

    // Whether the rectangle banner is wanted on screen now (loading or shown, not hidden).
    bool rectBannerUp() const {
        return !rectBanner->AdHideCalled && (rectBanner->AdLoading || rectBanner->AdView);
    }
    // Each interstitial point of the flow offers the rewarded interstitial first: its prompt opens.
    bool interstitialOffered() const { return rewardPanel->activeSelf(); }
    void dismissOffer() const { rewardPanel->setActive(false); }
};

} // namespace flowtest
