/*
 * Passes a rewarded ad's load to the installed network as a shared pointer and a record of the
 * request; without a network, load ends after networkFor's check.
 */
#include "platform/services/ads/RewardedSlot.h"

#include "platform/services/ads/Network.h"
#include "platform/services/ads/SlotLoading.h"

namespace ads {

std::shared_ptr<RewardedSlot> RewardedSlot::create(std::string adUnitId) {
    return std::shared_ptr<RewardedSlot>(new RewardedSlot(std::move(adUnitId)));
}

void RewardedSlot::load(const Request& request) {
    if (Network* network = networkFor(format(), adUnitId()))
        network->startLoad(shared_from_this(), recordOf(*this, request));
}

void RewardedSlot::clearHandlers() {
    FullScreenSlot::clearHandlers();
    onEarnedReward.clear();
}

} // namespace ads
