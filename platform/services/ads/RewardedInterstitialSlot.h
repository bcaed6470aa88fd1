#pragma once

#include "platform/services/ads/FullScreenSlot.h"
#include "platform/services/ads/Request.h"

#include <functional>
#include <memory>
#include <string>

namespace ads {

// A rewarded ad shown at a natural pause without the player asking for it. Loaded through a
// callback that gives the ad, or null and the error.
class RewardedInterstitialSlot : public FullScreenSlot {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialSlot> ad, const LoadError* error)>;
    using RewardCallback = std::function<void(const Reward&)>;

    static void load(std::string adUnitId, const Request& request, LoadCallback callback);
    // Shows the ad; `onReward` is called on the frame loop if it is watched to the end.
    void show(RewardCallback onReward);

protected:
    void clearHandlers() override;
    void earned(const Reward& reward) override;

private:
    explicit RewardedInterstitialSlot(std::string adUnitId)
        : FullScreenSlot(AdFormat::RewardedInterstitial, std::move(adUnitId)) {}
    RewardCallback onReward_;
};

} // namespace ads
