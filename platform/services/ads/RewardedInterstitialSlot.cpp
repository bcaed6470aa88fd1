/*
 * Loads a rewarded interstitial through a callback and passes its reward to the function given to
 * show(). The network calls earned() from the queued close of a watched ad, just before onClosed,
 * so the reward arrives after show() has returned.
 */
#include "platform/services/ads/RewardedInterstitialSlot.h"

#include "platform/services/ads/Network.h"
#include "platform/services/ads/SlotLoading.h"

namespace ads {

void RewardedInterstitialSlot::load(std::string adUnitId, const Request& request, LoadCallback callback) {
    std::shared_ptr<RewardedInterstitialSlot> slot(new RewardedInterstitialSlot(std::move(adUnitId)));
    Network* network = networkFor(slot->format(), slot->adUnitId());
    if (!network) return;
    // The callback holds the slot until it is answered; only then does the caller own it.
    network->startLoad(slot, recordOf(*slot, request),
                       [slot, callback = std::move(callback)](bool filled, const LoadError& error) {
                           // The error pointer is valid only during the callback.
                           if (!callback) return;
                           if (filled)
                               callback(slot, nullptr);
                           else
                               callback(nullptr, &error);
                       });
}

void RewardedInterstitialSlot::show(RewardCallback onReward) {
    // Stored before the network is asked, replacing the earlier callback even if nothing ends up
    // being shown.
    onReward_ = std::move(onReward);
    FullScreenSlot::show();
}

void RewardedInterstitialSlot::clearHandlers() {
    FullScreenSlot::clearHandlers();
    // Also releases whatever the callback captured, which could otherwise keep the slot alive
    // through itself.
    onReward_ = nullptr;
}

void RewardedInterstitialSlot::earned(const Reward& reward) {
    if (onReward_) onReward_(reward);
}

} // namespace ads
