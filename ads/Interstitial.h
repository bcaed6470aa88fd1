#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/services/ads/InterstitialSlot.h"

#include <memory>
#include <string>
#include <vector>

// A full-screen ad between screens. Tries its identifiers in order until one loads, sends "npa"
// from the stored consent at every load, and loads the next ad from the first identifier once the
// shown one closes.
class Interstitial final : public engine::Behaviour {
public:
    std::shared_ptr<ads::InterstitialSlot> AdView;
    std::vector<std::string> AdUnitID;
    int AdCount = 0;
    bool Consent = true;
    bool AdLoading = false;

    void LoadAd();
    void ShowAd();
    bool isAdAvailable();

    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const ads::LoadError& error);
    void HandleOnAdClosed();

    void onDestroy() override;

    static void describe(engine::TypeBuilder<Interstitial>& t);

private:
    bool emptyListReported_ = false;
};
