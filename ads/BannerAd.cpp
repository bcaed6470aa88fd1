/*
 * Creates, replaces and removes a single banner slot. ShowAd records size and position and begins
 * at identifier 0, LoadAd builds a slot and listens to it, and a failure steps to the next
 * identifier. AdLoading remains true after a successful load, so it also marks a banner on screen;
 * HideAd or a failed round clears it and lets ShowAd work again.
 */
#include "ads/BannerAd.h"

#include "ads/AdUnitSupport.h"
#include "platform/engine/GameObject.h"

void BannerAd::ShowAd(ads::ScreenAnchor adPosition, ads::AdSize _adSize) {
    if (AdLoading) return;
    BannerSize = _adSize;
    BannerPos = adPosition;
    // Clears the mark of an earlier hide; otherwise HandleOnAdLoaded would destroy the new banner
    // on arrival.
    AdHideCalled = false;
    AdCount = 0;
    LoadAd();
}

void BannerAd::HideAd() {
    AdHideCalled = true;
    AdLoading = false;
    if (AdView) AdView->destroy();
    AdView.reset();
}

void BannerAd::LoadAd() {
    Consent = AdUnitSupport::ReadConsent();
    if (!AdUnitSupport::CanLoad(AdUnitID, AdCount, emptyListReported_,
                                "BannerAd on " + gameObject().path())) {
        AdLoading = false;
        return;
    }
    AdLoading = true;
    if (AdView) {
        // The handlers come off before the destroy, so the replaced slot cannot advance AdCount
        // for its successor.
        AdView->onFailedToLoad.remove<&BannerAd::HandleOnAdFailedToLoad>(this);
        AdView->onLoaded.remove<&BannerAd::HandleOnAdLoaded>(this);
        AdView->destroy();
    }
    AdUnitSupport::Log("Banner Loading with ID Number" + std::to_string(AdCount));
    AdView = ads::BannerSlot::create(AdUnitID[static_cast<std::size_t>(AdCount)], BannerSize, BannerPos);
    AdView->onFailedToLoad.add<&BannerAd::HandleOnAdFailedToLoad>(this);
    AdView->onLoaded.add<&BannerAd::HandleOnAdLoaded>(this);
    AdView->load(AdUnitSupport::ConsentRequest(Consent));
}

void BannerAd::HandleOnAdLoaded() {
    AdUnitSupport::Log("Banner Loaded with ID Number" + std::to_string(AdCount));
    // The loaded event may still arrive after a hide; the banner is then removed here instead of
    // staying up.
    if (AdHideCalled) {
        AdLoading = false;
        if (AdView) AdView->destroy();
        AdView.reset();
    }
}

void BannerAd::HandleOnAdFailedToLoad(const ads::LoadError&) {
    if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
        ++AdCount;
        LoadAd();
        return;
    }
    AdUnitSupport::Log("Banner Failed to Load");
    AdCount = 0;
    AdLoading = false;
}

void BannerAd::onDestroy() {
    if (AdView) AdView->destroy();
    AdView.reset();
}

void BannerAd::describe(engine::TypeBuilder<BannerAd>& t) {
    t.field("AdUnitID", &BannerAd::AdUnitID)
        .field("AdCount", &BannerAd::AdCount)
        .field("Consent", &BannerAd::Consent)
        .field("BannerSize", &BannerAd::BannerSize)
        .field("BannerPos", &BannerAd::BannerPos)
        .method("HideAd", &BannerAd::HideAd);
}
