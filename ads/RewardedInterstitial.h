#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/services/ads/RewardedInterstitialSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A rewarded ad offered at the game's interstitial points. The reward action handed to ShowAd
// runs on the frame loop in the frame after the network reported the reward.
class RewardedInterstitial final : public engine::Behaviour {
public:
    std::shared_ptr<ads::RewardedInterstitialSlot> AdView;
    std::vector<std::string> AdUnitID;
    int AdCount = 0;
    bool Consent = true;
    bool AdLoading = false;
    bool isRewarded = false;
    std::function<void()> RewardHandle;

    void LoadAd();
    void ShowAd(std::function<void()> _Reward);
    bool IsAdAvailable();

    void HandleLoaded(std::shared_ptr<ads::RewardedInterstitialSlot> ad, const ads::LoadError* error);

    void update() override;

    static void describe(engine::TypeBuilder<RewardedInterstitial>& t);

private:
    bool emptyListReported_ = false;
};
