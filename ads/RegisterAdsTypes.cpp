/*
 * Makes the ad components known to the engine by name: one call registers the ad network's and the
 * rich text's types, then the game's own.
 */
#include "ads/RegisterAdsTypes.h"

#include "ads/AdsManagerWrapper.h"
#include "ads/AppOpen.h"
#include "ads/AppPaused.h"
#include "ads/BannerAd.h"
#include "ads/CallInterstitial.h"
#include "ads/HrefManager.h"
#include "ads/HyperLinkDetails.h"
#include "ads/Interstitial.h"
#include "ads/RectBanner.h"
#include "ads/Rewarded.h"
#include "ads/RewardedInterPanel.h"
#include "ads/RewardedInterstitial.h"
#include "ads/SampleScript.h"
#include "ads/UserConsentManager.h"
#include "platform/packages/richtext/RegisterRichTextTypes.h"
#include "platform/services/ads/RegisterAdNetworkTypes.h"

void registerAdsTypes() {
    ads::registerAdNetworkTypes();
    richtext::registerRichTextTypes();
    // The name is a string separate from the class, so renaming a class does not change the name
    // it is registered under.
    engine::registerType<Interstitial>("Interstitial");
    engine::registerType<BannerAd>("BannerAd");
    engine::registerType<AppOpen>("AppOpen");
    engine::registerType<Rewarded>("Rewarded");
    engine::registerType<RewardedInterstitial>("RewardedInterstitial");
    engine::registerType<AdsManagerWrapper>("AdsManagerWrapper");
    engine::registerType<RectBanner>("RectBanner");
    engine::registerType<RewardedInterPanel>("RewardedInterPanel");
    engine::registerType<CallInterstitial>("CallInterstitial");
    engine::registerType<AppPaused>("AppPaused");
    // A plain struct rather than a component; HrefManager keeps a list of it in a described field.
    engine::registerType<HyperLinkDetails>("HyperLinkDetails");
    engine::registerType<HrefManager>("HrefManager");
    engine::registerType<UserConsentManager>("UserConsentManager");
    engine::registerType<SampleScript>("SampleScript");
}
