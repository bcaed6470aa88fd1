/*
 * Creates interstitial slots under shared ownership and starts their loads; the network holds a
 * loading slot weakly, so the caller must keep it until the answer arrives.
 */
#include "platform/services/ads/InterstitialSlot.h"

#include "platform/services/ads/Network.h"
#include "platform/services/ads/SlotLoading.h"

namespace ads {

std::shared_ptr<InterstitialSlot> InterstitialSlot::create(std::string adUnitId) {
    return std::shared_ptr<InterstitialSlot>(new InterstitialSlot(std::move(adUnitId)));
}

void InterstitialSlot::load(const Request& request) {
    if (Network* network = networkFor(format(), adUnitId()))
        network->startLoad(shared_from_this(), recordOf(*this, request));
}

} // namespace ads
