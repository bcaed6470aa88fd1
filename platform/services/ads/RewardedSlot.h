#pragma once

#include "platform/services/ads/FullScreenSlot.h"
#include "platform/services/ads/Request.h"

#include <memory>
#include <string>

namespace ads {

// A full-screen ad that grants a reward once watched to the end (onEarnedReward, before onClosed).
class RewardedSlot : public FullScreenSlot {
public:
    static std::shared_ptr<RewardedSlot> create(std::string adUnitId);
    void load(const Request& request);

    engine::Event<const Reward&> onEarnedReward;

protected:
    void clearHandlers() override;
    void earned(const Reward& reward) override { onEarnedReward.raise(reward); }

private:
    explicit RewardedSlot(std::string adUnitId) : FullScreenSlot(AdFormat::Rewarded, std::move(adUnitId)) {}
};

} // namespace ads
