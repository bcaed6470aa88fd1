/*
 * Finds the installed network for a slot, which may be null, and copies format, ad unit and extras
 * into the record that goes with a load.
 */
#include "platform/services/ads/SlotLoading.h"

#include "platform/engine/Log.h"
#include "platform/services/ads/Network.h"
#include "platform/services/ads/Slot.h"

namespace ads {

Network* networkFor(AdFormat format, const std::string& adUnitId) {
    Network* network = Network::current();
    // Shared by every format and ad unit, so the one warning names just the first slot that asked.
    static bool warned = false;
    if (!network && !warned) {
        warned = true;
        engine::Log::logWarning("Ads: no ad network is installed; the " + std::string(formatName(format)) +
                                " ad " + adUnitId + " will not load");
    }
    return network;
}

RecordedRequest recordOf(const Slot& slot, const Request& request) {
    RecordedRequest r;
    r.format = slot.format();
    r.adUnitId = slot.adUnitId();
    r.extras = request.extras();
    return r;
}

} // namespace ads
