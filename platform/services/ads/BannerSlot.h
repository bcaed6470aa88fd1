#pragma once

#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/Request.h"
#include "platform/services/ads/ScreenAnchor.h"
#include "platform/services/ads/Slot.h"

#include <memory>
#include <string>

namespace ads {

// A banner of a size at a screen anchor. It puts itself on the screen as soon as it has loaded and
// stays there until it is destroyed.
class BannerSlot : public Slot {
public:
    static std::shared_ptr<BannerSlot> create(std::string adUnitId, AdSize size, ScreenAnchor anchor);
    void load(const Request& request);

    const AdSize& size() const { return size_; }
    ScreenAnchor anchor() const { return anchor_; }
    // Loaded and not destroyed.
    bool isOnScreen() const { return isLoaded() && !isDestroyed(); }

private:
    BannerSlot(std::string adUnitId, AdSize size, ScreenAnchor anchor)
        : Slot(AdFormat::Banner, std::move(adUnitId)), size_(size), anchor_(anchor) {}
    AdSize size_;
    ScreenAnchor anchor_;
};

} // namespace ads
