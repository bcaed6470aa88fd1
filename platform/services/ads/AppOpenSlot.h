#pragma once

#include "platform/services/ads/FullScreenSlot.h"
#include "platform/services/ads/Orientation.h"
#include "platform/services/ads/Request.h"

#include <functional>
#include <memory>
#include <string>

namespace ads {

// A full-screen ad shown when the app opens or comes back to the foreground. Loaded through a
// callback that gives the ad, or null and the error.
class AppOpenSlot : public FullScreenSlot {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenSlot> ad, const LoadError* error)>;

    static void load(std::string adUnitId, Orientation orientation, const Request& request,
                     LoadCallback callback);

private:
    explicit AppOpenSlot(std::string adUnitId) : FullScreenSlot(AdFormat::AppOpen, std::move(adUnitId)) {}
};

} // namespace ads
