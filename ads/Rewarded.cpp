/*
 * Loads a rewarded ad, shows it and hands the reward to the caller's function. The load cycle
 * steps through the identifiers on failure and restarts at the first on close. For the reward,
 * ShowAd stores the function, the network's event only raises isRewarded, and update makes the
 * call from the frame loop.
 */
#include "ads/Rewarded.h"

#include "ads/AdUnitSupport.h"
#include "platform/engine/GameObject.h"

void Rewarded::LoadAd() {
    Consent = AdUnitSupport::ReadConsent();
    if (!AdUnitSupport::CanLoad(AdUnitID, AdCount, emptyListReported_,
                                "Rewarded on " + gameObject().path())) {
        AdLoading = false;
        return;
    }
    AdLoading = true;
    // The old ad only loses its failure handler; it may still be on the screen.
    if (AdView) AdView->onFailedToLoad.remove<&Rewarded::HandleOnAdFailedToLoad>(this);
    AdUnitSupport::Log("Rewarded Loading with ID Number" + std::to_string(AdCount));
    AdView = ads::RewardedSlot::create(AdUnitID[static_cast<std::size_t>(AdCount)]);
    AdView->load(AdUnitSupport::ConsentRequest(Consent));
    AdView->onClosed.add<&Rewarded::HandleOnAdClosed>(this);
    AdView->onFailedToLoad.add<&Rewarded::HandleOnAdFailedToLoad>(this);
    AdView->onLoaded.add<&Rewarded::HandleOnAdLoaded>(this);
}

// Returns false even when it has just started a load; the caller has to ask again later.
bool Rewarded::isAdAvailable() {
    if (AdView && AdView->isLoaded()) return true;
    if (!AdLoading) LoadAd();
    return false;
}

void Rewarded::ShowAd(std::function<void()> _Reward) {
    isRewarded = false;
    AdUnitSupport::Log("Rewarded Show Called");
    if (isAdAvailable()) {
        AdUnitSupport::MarkAdShown();
        // Stored only when an ad is about to be shown; otherwise the passed function is discarded
        // without being called.
        RewardHandle = std::move(_Reward);
        AdView->onEarnedReward.add<&Rewarded::HandleUserEarnedReward>(this);
        AdView->show();
    }
}

void Rewarded::HandleOnAdLoaded() {
    AdUnitSupport::Log("Rewarded Loaded with ID Number" + std::to_string(AdCount));
}

void Rewarded::HandleOnAdFailedToLoad(const ads::LoadError&) {
    if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
        ++AdCount;
        LoadAd();
        return;
    }
    AdUnitSupport::Log("Rewarded Failed to Load");
    AdCount = 0;
    AdLoading = false;
}

void Rewarded::HandleOnAdClosed() {
    AdCount = 0;
    AdLoading = false;
    LoadAd();
}

void Rewarded::HandleUserEarnedReward(const ads::Reward&) {
    isRewarded = true;
}

void Rewarded::update() {
    // The reward is handed on here, on the frame loop, never inside the network's callback.
    if (!isRewarded) return;
    // Cleared before the call, so one event gives one reward and a function that shows another ad
    // finds the flag already down.
    isRewarded = false;
    // An empty function is allowed; the reward then has no effect.
    if (RewardHandle) RewardHandle();
}

void Rewarded::onDestroy() {
    if (AdView) AdView->destroy();
    AdView.reset();
}

void Rewarded::describe(engine::TypeBuilder<Rewarded>& t) {
    t.field("AdUnitID", &Rewarded::AdUnitID)
        .field("AdCount", &Rewarded::AdCount)
        .field("Consent", &Rewarded::Consent)
        .method("LoadAd", &Rewarded::LoadAd);
}
