#include "ads/AppOpen.h"

#include "ads/AdUnitSupport.h"
#include "ads/AdsManagerWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <chrono>

void AppOpen::LoadAd() {
    AdView = nullptr;
    if (!AdUnitSupport::CanLoad(AdUnitID, AdCount, emptyListReported_, "AppOpen on " + gameObject().path())) {
        AdLoading = false;
        return;
    }
    AdLoading = true;
    AdUnitSupport::Log("Open Ad Loading ID Number" + std::to_string(AdCount));
    engine::Ref<AppOpen> self(this);
    ads::AppOpenSlot::load(AdUnitID[static_cast<std::size_t>(AdCount)], ads::Orientation::Landscape,
                           AdUnitSupport::PlainRequest(),
                           [self](std::shared_ptr<ads::AppOpenSlot> ad, const ads::LoadError* error) {
                               // Loading can outlast this component; an expired Ref drops the
                               // result.
                               if (AppOpen* unit = self.get()) unit->HandleLoaded(std::move(ad), error);
                           });
}

void AppOpen::HandleLoaded(std::shared_ptr<ads::AppOpenSlot> ad, const ads::LoadError* error) {
    if (error || !ad) {
        // With three identifiers, failures at 0 and 1 lead to 1 and 2; a failure at 2 ends the
        // round, and the next ShowAd starts a new one from 0.
        if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
            ++AdCount;
            LoadAd();
            return;
        }
        AdUnitSupport::Log("App Open Failed to Load");
        AdCount = 0;
        AdLoading = false;
        return;
    }
    AdUnitSupport::Log("Open Ad Loaded ID Number" + std::to_string(AdCount));
    AdView = std::move(ad);
}

void AppOpen::ShowAd() {
    if (AdView) {
        AdUnitSupport::Log("Open Ad Showed");
        AdLoading = false;
        AdView->show();
    }
    if (!AdLoading) {
        AdCount = 0;
        LoadAd();
    }
}

void AppOpen::onApplicationPause(bool paused) {
    if (paused) return;
    AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get();
    if (!manager || !manager->InitSucceded) return;
    const engine::Time::WallClock now = engine::time().now();
    // Compared as "now is past the mark plus 30 s" so the earliest date cannot overflow.
    bool showing = false;
    if (!manager->AdShown && now > Time1ForAds + std::chrono::seconds(30)) {
        showing = AdView != nullptr;
        ShowAd();
        Time1ForAds = now;
    }
    // Closing the ad just shown resumes the app again; that resume must not bring up another ad,
    // however long this one stayed on screen, so it counts as the resume after a full-screen ad.
    manager->AdShown = showing;
}

void AppOpen::describe(engine::TypeBuilder<AppOpen>& t) {
    t.field("AdUnitID", &AppOpen::AdUnitID)
        .field("AdCount", &AppOpen::AdCount)
        .method("LoadAd", &AppOpen::LoadAd)
        .method("ShowAd", &AppOpen::ShowAd);
}
