#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/services/ads/AppOpenSlot.h"

#include <memory>
#include <string>
#include <vector>

// The app-open ad: shown by the manager after start-up and by itself whenever the application
// comes back to the foreground, at most once in 30 seconds of wall-clock time and never right after
// another full-screen ad (its own included: closing it is a resume too). The next ad is requested as
// soon as one is shown.
class AppOpen final : public engine::Behaviour {
public:
    // When the last resume-triggered app-open ad was shown (UTC); not kept across runs.
    static inline engine::Time::WallClock Time1ForAds = engine::Time::WallClock::min();

    std::shared_ptr<ads::AppOpenSlot> AdView;
    std::vector<std::string> AdUnitID;
    int AdCount = 0;
    bool Consent = true;
    bool AdLoading = false;

    void LoadAd();
    void ShowAd();
    bool IsAdAvailable() const { return AdView != nullptr; }

    void HandleLoaded(std::shared_ptr<ads::AppOpenSlot> ad, const ads::LoadError* error);

    void onApplicationPause(bool paused) override;

    static void describe(engine::TypeBuilder<AppOpen>& t);

private:
    bool emptyListReported_ = false;
};
