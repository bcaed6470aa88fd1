#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/services/ads/RewardedSlot.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A rewarded video: as an interstitial, and once the player has earned the reward the action
// handed to ShowAd runs on the frame loop in the next frame.
class Rewarded final : public engine::Behaviour {
public:
    std::shared_ptr<ads::RewardedSlot> AdView;
    std::vector<std::string> AdUnitID;
    int AdCount = 0;
    bool Consent = true;
    bool AdLoading = false;
    bool isRewarded = false;
    std::function<void()> RewardHandle;

    void LoadAd();
    void ShowAd(std::function<void()> _Reward);
    bool isAdAvailable();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const ads::LoadError& error);
    void HandleOnAdClosed();
    void HandleUserEarnedReward(const ads::Reward& reward);

    void update() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<Rewarded>& t);

private:
    bool emptyListReported_ = false;
};
