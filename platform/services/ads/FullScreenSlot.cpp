/*
 * Passes a full-screen ad to the current network to be shown, and drops its close handlers
 * together with those of the base slot.
 */
#include "platform/services/ads/FullScreenSlot.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/Network.h"

namespace ads {

void FullScreenSlot::clearHandlers() {
    Slot::clearHandlers();
    onClosed.clear();
}

void FullScreenSlot::show() {
    Network* network = Network::current();
    if (!network) {
        engine::Log::logWarning("Ads: no ad network is installed; nothing to show");
        return;
    }
    // The network takes shared ownership, which keeps the ad alive while it is up.
    network->showFullScreen(std::static_pointer_cast<FullScreenSlot>(shared_from_this()));
}

} // namespace ads
