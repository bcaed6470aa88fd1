/*
 * Creates banner slots and starts their loads, adding size and anchor to the common request
 * record. The constructor is private, so create() supplies the shared ownership that
 * shared_from_this() in load() relies on.
 */
#include "platform/services/ads/BannerSlot.h"

#include "platform/services/ads/Network.h"
#include "platform/services/ads/SlotLoading.h"

namespace ads {

std::shared_ptr<BannerSlot> BannerSlot::create(std::string adUnitId, AdSize size, ScreenAnchor anchor) {
    return std::shared_ptr<BannerSlot>(new BannerSlot(std::move(adUnitId), size, anchor));
}

void BannerSlot::load(const Request& request) {
    if (Network* network = networkFor(format(), adUnitId())) {
        RecordedRequest r = recordOf(*this, request);
        r.size = size_;
        r.anchor = anchor_;
        network->startLoad(shared_from_this(), std::move(r));
    }
}

} // namespace ads
