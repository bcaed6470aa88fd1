#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/BannerSlot.h"
#include "platform/services/ads/ScreenAnchor.h"

#include <memory>
#include <string>
#include <vector>

// A banner that the network puts on the screen as soon as it has loaded. While one is loading or on
// screen, further show requests are ignored; a hide takes it away at once, even mid-load.
class BannerAd final : public engine::Behaviour {
public:
    std::shared_ptr<ads::BannerSlot> AdView;
    std::vector<std::string> AdUnitID;
    int AdCount = 0;
    bool Consent = true;
    bool AdLoading = false;
    ads::AdSize BannerSize = ads::AdSize::smartBanner();
    ads::ScreenAnchor BannerPos = ads::ScreenAnchor::Top;
    bool AdHideCalled = false;

    void ShowAd(ads::ScreenAnchor adPosition, ads::AdSize _adSize);
    void HideAd();
    void LoadAd();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const ads::LoadError& error);

    void onDestroy() override;

    static void describe(engine::TypeBuilder<BannerAd>& t);

private:
    bool emptyListReported_ = false;
};
