#include "ads/RectBanner.h"

#include "ads/AdsManagerWrapper.h"

void RectBanner::onEnable() {
    pending_ = startRoutine(ShowAfterASecond());
}

engine::Routine RectBanner::ShowAfterASecond() {
    co_await engine::WaitForSecondsRealtime{1.0f};
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get())
        manager->ShowRectBanner(ads::ScreenAnchor::BottomLeft, ads::AdSize::mediumRectangle());
}

void RectBanner::onDisable() {
    // Disabling alone would leave the routine running; a panel hidden within the second shows nothing.
    if (pending_) stopRoutine(pending_);
    pending_ = {};
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get()) manager->HideRectBanner();
}
