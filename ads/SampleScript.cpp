/*
 * Forwards each panel action to the ad manager with fixed arguments and keeps no state of its own.
 * Every method looks the manager up again at the moment of the call and does nothing, without a
 * log line, when there is none. The rewarded actions pass no reward callback, so they exercise the
 * ad without naming anything to grant.
 */
#include "ads/SampleScript.h"

#include "ads/AdsManagerWrapper.h"

namespace {

// Looked up on each use rather than stored, so no pointer is held between calls.
AdsManagerWrapper* manager() {
    return AdsManagerWrapper::Instance.get();
}

} // namespace

void SampleScript::initialize(bool agree) {
    if (manager()) manager()->initialize(agree);
}

void SampleScript::ShowInterstitial() {
    if (manager()) manager()->ShowInterstitial(false);
}

void SampleScript::ShowRewardedVideo() {
    if (manager()) manager()->ShowRewardedVideo(nullptr);
}

void SampleScript::ShowRewardedInter() {
    if (manager()) manager()->ShowRewardedInterStitialHandler(nullptr);
}

void SampleScript::ShowSmartBanner() {
    if (manager()) manager()->ShowBanner(ads::ScreenAnchor::Top, ads::AdSize::smartBanner());
}

void SampleScript::ShowRectBanner() {
    if (manager()) manager()->ShowRectBanner(ads::ScreenAnchor::BottomRight, ads::AdSize::mediumRectangle());
}

void SampleScript::HideRectBanner() {
    if (manager()) manager()->HideRectBanner();
}

void SampleScript::HideBanner() {
    if (manager()) manager()->HideBanner();
}

void SampleScript::ShowAppOpen() {
    if (manager()) manager()->ShowAppOpen();
}

// The strings are the names the methods are registered under; renaming a C++ method leaves them as
// they are, and changing a string changes the registered name.
void SampleScript::describe(engine::TypeBuilder<SampleScript>& t) {
    t.method("initialize", &SampleScript::initialize)
        .method("ShowInterstitial", &SampleScript::ShowInterstitial)
        .method("ShowRewardedVideo", &SampleScript::ShowRewardedVideo)
        .method("ShowRewardedInter", &SampleScript::ShowRewardedInter)
        .method("ShowSmartBanner", &SampleScript::ShowSmartBanner)
        .method("ShowRectBanner", &SampleScript::ShowRectBanner)
        .method("HideRectBanner", &SampleScript::HideRectBanner)
        .method("HideBanner", &SampleScript::HideBanner)
        .method("ShowAppOpen", &SampleScript::ShowAppOpen);
}
