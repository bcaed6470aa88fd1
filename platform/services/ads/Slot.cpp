/*
 * Numbers slots from 1 upwards and retires them, marking a slot destroyed before its handlers go
 * and the network is told.
 */
#include "platform/services/ads/Slot.h"

#include "platform/services/ads/Network.h"

namespace ads {

Slot::Slot(AdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {
    static std::uint64_t next = 1;
    id_ = next++;
}

Slot::~Slot() = default;

void Slot::destroy() {
    // Later calls stop here, so the network hears of a slot's end once.
    if (destroyed_) return;
    destroyed_ = true;
    loaded_ = false;
    loading_ = false;
    ++loadSerial_;
    clearHandlers();
    if (Network* network = Network::current()) network->slotDestroyed(*this);
}

void Slot::clearHandlers() {
    onLoaded.clear();
    onFailedToLoad.clear();
}

} // namespace ads
