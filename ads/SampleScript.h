#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// A developer's panel of ad actions, each forwarded to the ad manager (when there is one).
class SampleScript final : public engine::Behaviour {
public:
    void initialize(bool agree);
    void ShowInterstitial();
    void ShowRewardedVideo();
    void ShowRewardedInter();
    void ShowSmartBanner();
    void ShowRectBanner();
    void HideRectBanner();
    void HideBanner();
    void ShowAppOpen();

    static void describe(engine::TypeBuilder<SampleScript>& t);
};
