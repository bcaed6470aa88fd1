/*
 * Keeps one full-screen ad ready. LoadAd replaces the slot, a failure moves to the next
 * identifier, and closing a shown ad starts the cycle again. AdLoading stays true after a
 * successful load and is cleared by a close, a failed round or an empty list; isAdAvailable
 * therefore asks the slot itself whether it is ready and uses the flag only to avoid a second
 * request.
 */
#include "ads/Interstitial.h"

#include "ads/AdUnitSupport.h"
#include "platform/engine/GameObject.h"

void Interstitial::LoadAd() {
    Consent = AdUnitSupport::ReadConsent();
    if (!AdUnitSupport::CanLoad(AdUnitID, AdCount, emptyListReported_,
                                "Interstitial on " + gameObject().path())) {
        AdLoading = false;
        return;
    }
    AdLoading = true;
    if (AdView) {
        AdView->onFailedToLoad.remove<&Interstitial::HandleOnAdFailedToLoad>(this);
        AdView->destroy();
    }
    AdUnitSupport::Log("Inter Loading with ID Number" + std::to_string(AdCount));
    AdView = ads::InterstitialSlot::create(AdUnitID[static_cast<std::size_t>(AdCount)]);
    AdView->load(AdUnitSupport::ConsentRequest(Consent));
    AdView->onClosed.add<&Interstitial::HandleOnAdClosed>(this);
    AdView->onFailedToLoad.add<&Interstitial::HandleOnAdFailedToLoad>(this);
    AdView->onLoaded.add<&Interstitial::HandleOnAdLoaded>(this);
}

bool Interstitial::isAdAvailable() {
    if (AdView && AdView->isLoaded()) return true;
    // After a failed round, the next query or show is what starts loading again.
    if (!AdLoading) LoadAd();
    return false;
}

void Interstitial::ShowAd() {
    AdUnitSupport::Log("Inter Show Called");
    if (isAdAvailable()) {
        // Marked before showing, so the flag is already up when the application resumes after the
        // ad.
        AdUnitSupport::MarkAdShown();
        AdView->show();
    }
}

void Interstitial::HandleOnAdLoaded() {
    AdUnitSupport::Log("Inter Loaded with ID Number" + std::to_string(AdCount));
}

void Interstitial::HandleOnAdFailedToLoad(const ads::LoadError&) {
    // The size is cast to int before the subtraction: an empty list gives the bound -1 and no
    // step, where an unsigned size would wrap to a huge value.
    if (AdCount < static_cast<int>(AdUnitID.size()) - 1) {
        ++AdCount;
        LoadAd();
        return;
    }
    AdUnitSupport::Log("Inter Failed to Load");
    AdCount = 0;
    AdLoading = false;
}

void Interstitial::HandleOnAdClosed() {
    AdLoading = false;
    if (AdView) AdView->destroy();
    AdCount = 0;
    LoadAd();
}

void Interstitial::onDestroy() {
    if (AdView) AdView->destroy();
    AdView.reset();
}

void Interstitial::describe(engine::TypeBuilder<Interstitial>& t) {
    t.field("AdUnitID", &Interstitial::AdUnitID)
        .field("AdCount", &Interstitial::AdCount)
        .field("Consent", &Interstitial::Consent)
        .method("LoadAd", &Interstitial::LoadAd)
        .method("ShowAd", &Interstitial::ShowAd);
}
