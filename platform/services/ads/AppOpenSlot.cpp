/*
 * Loads an app-open ad into a slot that the caller receives only once it has filled. The queued
 * answer holds the slot meanwhile, because the network keeps just a weak reference to a loading
 * slot.
 */
#include "platform/services/ads/AppOpenSlot.h"

#include "platform/services/ads/Network.h"
#include "platform/services/ads/SlotLoading.h"

namespace ads {

void AppOpenSlot::load(std::string adUnitId, Orientation orientation, const Request& request,
                       LoadCallback callback) {
    std::shared_ptr<AppOpenSlot> slot(new AppOpenSlot(std::move(adUnitId)));
    Network* network = networkFor(slot->format(), slot->adUnitId());
    if (!network) return;
    RecordedRequest r = recordOf(*slot, request);
    r.orientation = orientation;
    network->startLoad(slot, std::move(r),
                       [slot, callback = std::move(callback)](bool filled, const LoadError& error) {
                           // The error belongs to the network's answer and lives only for this
                           // call; a callback that needs it later must copy it.
                           if (!callback) return;
                           if (filled)
                               callback(slot, nullptr);
                           else
                               callback(nullptr, &error);
                       });
}

} // namespace ads
