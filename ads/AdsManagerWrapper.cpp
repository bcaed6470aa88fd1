/*
 * Routes the game's ad calls to the unit components. initialize starts the network, whose callback
 * runs OnInitSuccessHandler, which starts InitSuccess; that routine requests the first loads and
 * then sets InitSucceded, the flag that opens routes such as ShowBanner. AdShown is the other
 * shared state: it is raised here and by units through AdUnitSupport, and AppOpen reads and clears
 * it on resume. Unit references may be unset, so each is tested before use.
 */
#include "ads/AdsManagerWrapper.h"

#include "ads/AppOpen.h"
#include "ads/BannerAd.h"
#include "ads/Interstitial.h"
#include "ads/RewardedInterstitial.h"
#include "platform/engine/Log.h"
#include "platform/services/ads/Network.h"
#include "platform/ui/Text.h"

AdsManagerWrapper::AdsManagerWrapper() {
    const ads::Network* network = ads::Network::current();
    adaptiveSize = ads::AdSize::landscapeAnchoredAdaptive(network ? network->screenWidth() : 1280);
}

void AdsManagerWrapper::awake() {
    // A duplicate returns before it can take over Instance, so callers keep the first manager and
    // its units.
    if (Instance && Instance.get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    Instance = this;
    // The root is kept rather than this object alone, so that a parent is not lost with its scene
    // and the manager with it.
    engine::dontDestroyOnLoad(gameObject().transform().root().gameObject());
}

void AdsManagerWrapper::initialize(bool) {
    ads::Network* network = ads::Network::current();
    // The callback may arrive after this manager is destroyed; the Ref then tests false and
    // nothing is started.
    engine::Ref<AdsManagerWrapper> self(this);
    if (network) {
        network->initialize([self](const ads::InitStatus&) {
            if (self) self->OnInitSuccessHandler();
        });
    } else {
        engine::Log::logWarning("AdsManagerWrapper: no ad network is installed; no ads will load");
    }
    Log("Init Called");
    if (network && !testDeviceIds.empty()) network->setRequestSettings({testDeviceIds});
}

void AdsManagerWrapper::OnInitSuccessHandler() {
    startRoutine(InitSuccess());
}

// Spaces the first requests 0.2 s apart, so InitSucceded turns true about 0.6 s after the routine
// starts. It means that the loads have been requested, not that an ad is ready. Banners are not
// loaded here; they load when they are shown.
engine::Routine AdsManagerWrapper::InitSuccess() {
    Log("Init Success");
    if (_inter) _inter->LoadAd();
    co_await engine::WaitForSeconds{0.2f};
    if (_cp) _cp->LoadAd();
    co_await engine::WaitForSeconds{0.2f};
    if (_rewardInter) _rewardInter->LoadAd();
    co_await engine::WaitForSeconds{0.2f};
    if (_appOpen) _appOpen->LoadAd();
    InitSucceded = true;
}

// With true, _inter is shown; false takes the rewarded route with an empty callback.
void AdsManagerWrapper::ShowInterstitial(bool isInt) {
    if (!InitSucceded) return;
    if (isInt) {
        if (_inter) _inter->ShowAd();
    } else {
        ShowRewardedInterStitialHandler(nullptr);
    }
}

void AdsManagerWrapper::ShowRewardedInterStitialHandler(std::function<void()> _Reward) {
    if (!_rewardInter) return;
    if (_rewardInter->IsAdAvailable()) {
        if (RewardPanel) RewardPanel->setActive(true);
    } else {
        _rewardInter->ShowAd(std::move(_Reward));
    }
}

void AdsManagerWrapper::ShowCpinterstitial() {
    if (InitSucceded && _cp) _cp->ShowAd();
}

// Asking has a side effect: when no ad is ready and none is loading, the unit's isAdAvailable
// starts a load.
bool AdsManagerWrapper::IsInterstitialAvailable() {
    return InitSucceded && _inter && _inter->isAdAvailable();
}

void AdsManagerWrapper::ShowRewardedVideo(std::function<void()>) {
    // No rewarded-video unit is wired to the manager; the action is never called.
}

void AdsManagerWrapper::ShowRewardedInterStitial(std::function<void()> _Reward) {
    if (InitSucceded && _rewardInter) _rewardInter->ShowAd(std::move(_Reward));
}

// Matches ShowRewardedVideo, which shows nothing: a caller that asks first will not offer the
// video.
bool AdsManagerWrapper::IsRewardedVideoAvailable() {
    return false;
}

void AdsManagerWrapper::ShowBanner(ads::ScreenAnchor adPosition, ads::AdSize _adSize) {
    if (InitSucceded && _banner) _banner->ShowAd(adPosition, _adSize);
}

void AdsManagerWrapper::HideBanner() {
    if (InitSucceded && _banner) _banner->HideAd();
}

void AdsManagerWrapper::ShowRectBanner(ads::ScreenAnchor adPosition, ads::AdSize _adsize) {
    if (InitSucceded && _rectBanner) _rectBanner->ShowAd(adPosition, _adsize);
}

void AdsManagerWrapper::HideRectBanner() {
    if (InitSucceded && _rectBanner) _rectBanner->HideAd();
}

void AdsManagerWrapper::ShowAppOpen() {
    if (!InitSucceded) return;
    if (_appOpen) _appOpen->ShowAd();
    // Makes AppOpen skip its own ad at the next resume.
    AdShown = true;
}

void AdsManagerWrapper::Log(std::string text) {
    // The debug log comes first because the move below leaves text with an unspecified value.
    engine::Log::log(text);
    if (_log) _log->text = std::move(text);
}

void AdsManagerWrapper::describe(engine::TypeBuilder<AdsManagerWrapper>& t) {
    t.field("_inter", &AdsManagerWrapper::_inter)
        .field("_cp", &AdsManagerWrapper::_cp)
        .field("_banner", &AdsManagerWrapper::_banner)
        .field("_rectBanner", &AdsManagerWrapper::_rectBanner)
        .field("_appOpen", &AdsManagerWrapper::_appOpen)
        .field("_rewardInter", &AdsManagerWrapper::_rewardInter)
        .field("RewardPanel", &AdsManagerWrapper::RewardPanel)
        .field("testDeviceIds", &AdsManagerWrapper::testDeviceIds)
        .field("_log", &AdsManagerWrapper::_log)
        .method("initialize", &AdsManagerWrapper::initialize)
        .method("OnInitSuccessHandler", &AdsManagerWrapper::OnInitSuccessHandler)
        .method("ShowInterstitial", &AdsManagerWrapper::ShowInterstitial)
        .method("ShowCpinterstitial", &AdsManagerWrapper::ShowCpinterstitial)
        .method("HideBanner", &AdsManagerWrapper::HideBanner)
        .method("HideRectBanner", &AdsManagerWrapper::HideRectBanner)
        .method("ShowAppOpen", &AdsManagerWrapper::ShowAppOpen)
        .method("Log", &AdsManagerWrapper::Log);
}
