#pragma once

#include "platform/services/ads/Reward.h"
#include "platform/services/ads/Slot.h"

#include <functional>

namespace ads {

// A slot whose ad takes the whole screen until it is closed: interstitial, rewarded, rewarded
// interstitial and app-open ads. Showing one that has not loaded, or while another full-screen
// ad is up, shows nothing and logs a warning.
class FullScreenSlot : public Slot {
public:
    // Puts the loaded ad on the screen; the ad is used up by it.
    void show();
    bool isShowing() const { return showing_; }

    engine::Event<> onClosed;

protected:
    using Slot::Slot;
    void clearHandlers() override;
    // Rewarded formats grant their reward here when the ad was watched.
    virtual void earned(const Reward&) {}

private:
    friend class Network;
    bool showing_ = false;
};

} // namespace ads
