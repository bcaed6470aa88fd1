#pragma once

#include "platform/services/ads/FullScreenSlot.h"
#include "platform/services/ads/Request.h"

#include <memory>
#include <string>

namespace ads {

// A full-screen ad between screens of the game.
class InterstitialSlot : public FullScreenSlot {
public:
    static std::shared_ptr<InterstitialSlot> create(std::string adUnitId);
    // Starts loading; onLoaded or onFailedToLoad answers later on the frame loop.
    void load(const Request& request);

private:
    explicit InterstitialSlot(std::string adUnitId)
        : FullScreenSlot(AdFormat::Interstitial, std::move(adUnitId)) {}
};

} // namespace ads
