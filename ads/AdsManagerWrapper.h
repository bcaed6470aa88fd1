#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/services/ads/AdSize.h"
#include "platform/services/ads/ScreenAnchor.h"

#include <functional>
#include <string>
#include <vector>

namespace ui {
class Text;
}

class AppOpen;
class BannerAd;
class Interstitial;
class RewardedInterstitial;

// The one way the game shows and hides ads. Lives on a root object of the first scene that survives
// every scene load; a second manager destroys its own object. Until the first loads have been
// requested (InitSucceded) every show does nothing and every availability query is false.
//
// Scenes started without the first scene have no manager: callers test Instance before use.
class AdsManagerWrapper final : public engine::Behaviour {
public:
    static inline engine::Ref<AdsManagerWrapper> Instance;

    engine::Ref<Interstitial> _inter;
    engine::Ref<Interstitial> _cp;
    engine::Ref<BannerAd> _banner;
    engine::Ref<BannerAd> _rectBanner;
    engine::Ref<AppOpen> _appOpen;
    engine::Ref<RewardedInterstitial> _rewardInter;
    engine::Ref<engine::GameObject> RewardPanel;
    bool InitSucceded = false;
    bool AdShown = false;
    std::vector<std::string> testDeviceIds;
    ads::AdSize adaptiveSize;
    engine::Ref<ui::Text> _log;

    AdsManagerWrapper();

    // Starts the ads service; the units read the consent themselves at every load.
    void initialize(bool agree);
    void OnInitSuccessHandler();
    void ShowInterstitial(bool isInt);
    void ShowRewardedInterStitialHandler(std::function<void()> _Reward);
    void ShowCpinterstitial();
    bool IsInterstitialAvailable();
    void ShowRewardedVideo(std::function<void()> _Reward);
    void ShowRewardedInterStitial(std::function<void()> _Reward);
    bool IsRewardedVideoAvailable();
    void ShowBanner(ads::ScreenAnchor adPosition, ads::AdSize _adSize);
    void HideBanner();
    void ShowRectBanner(ads::ScreenAnchor adPosition, ads::AdSize _adsize);
    void HideRectBanner();
    void ShowAppOpen();
    // Writes the line to the debug log and, when _log is set, shows it there.
    void Log(std::string text);

    void awake() override;

    static void describe(engine::TypeBuilder<AdsManagerWrapper>& t);

private:
    engine::Routine InitSuccess();
};
