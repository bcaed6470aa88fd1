/*
 * Loads one rewarded interstitial at a time by trying the IDs in AdUnitID in order, and keeps the
 * result in AdView until it is shown. LoadAd and HandleLoaded call each other until an ID delivers
 * or the list runs out, with AdCount as the position. ShowAd stores the reward action, the ad's
 * callback sets isRewarded, and update runs the action.
 */
#include "ads/RewardedInterstitial.h"

#include "ads/AdUnitSupport.h"
#include "platform/engine/GameObject.h"

void RewardedInterstitial::LoadAd() {
    AdView = nullptr;
    if (!AdUnitSupport::CanLoad(AdUnitID, AdCount, emptyListReported_,
                                "RewardedInterstitial on " + gameObject().path())) {
        AdLoading = false;
        return;
    }
    AdLoading = true;
    AdUnitSupport::Log("RewardInterStitial Loading ID Number" + std::to_string(AdCount));
    engine::Ref<RewardedInterstitial> self(this);
    ads::RewardedInterstitialSlot::load(
        AdUnitID[static_cast<std::size_t>(AdCount)], AdUnitSupport::PlainRequest(),
        [self](std::shared_ptr<ads::RewardedInterstitialSlot> ad, const ads::LoadError* error) {
            // The callback may come after this object is gone, so it goes through the Ref and does
            // nothing when that is empty.
            if (RewardedInterstitial* unit = self.get()) unit->HandleLoaded(std::move(ad), error);
        });
}

void RewardedInterstitial::HandleLoaded(std::shared_ptr<ads::RewardedInterstitialSlot> ad,
                                        const ads::LoadError* error) {
    if (error || !ad) {
        // With three IDs, failures at 0 and 1 move on to 1 and 2; a failure at 2 resets AdCount to
        // 0 and clears AdLoading, so a later IsAdAvailable can start over. The cast keeps an empty
        // list at -1 instead of wrapping round.
        if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
            ++AdCount;
            LoadAd();
            return;
        }
        AdUnitSupport::Log("RewardInterStitial Failed to Load");
        AdCount = 0;
        AdLoading = false;
        return;
    }
    AdView = std::move(ad);
}

bool RewardedInterstitial::IsAdAvailable() {
    if (AdView) return true;
    if (!AdLoading) LoadAd();
    return false;
}

void RewardedInterstitial::ShowAd(std::function<void()> _Reward) {
    if (AdView) {
        AdUnitSupport::MarkAdShown();
        RewardHandle = std::move(_Reward);
        AdUnitSupport::Log("RewardInterStitial Showed");
        AdLoading = false;
        engine::Ref<RewardedInterstitial> self(this);
        AdView->show([self](const ads::Reward&) {
            if (RewardedInterstitial* unit = self.get()) unit->isRewarded = true;
        });
    } else if (!AdLoading) {
        LoadAd();
    }
    if (!AdLoading) {
        AdCount = 0;
        LoadAd();
    }
}

void RewardedInterstitial::update() {
    // The reward is handed on here, on the frame loop, never inside the network's callback.
    if (!isRewarded) return;
    // Cleared before the call so that one reported reward does not run the action again next
    // frame.
    isRewarded = false;
    if (RewardHandle) RewardHandle();
}

void RewardedInterstitial::describe(engine::TypeBuilder<RewardedInterstitial>& t) {
    t.field("AdUnitID", &RewardedInterstitial::AdUnitID)
        .field("AdCount", &RewardedInterstitial::AdCount)
        .method("LoadAd", &RewardedInterstitial::LoadAd);
}
