/*
 * Runs a countdown whenever the panel is enabled, then asks the ad manager for a rewarded
 * interstitial, unless Nothanks stops the routine and asks for the plain one. Both ways out put i
 * back to 3 and deactivate the panel, so the next onEnable starts a full count.
 */
#include "ads/RewardedInterPanel.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

void RewardedInterPanel::onEnable() {
    countdown_ = startRoutine(Countdown());
}

engine::Routine RewardedInterPanel::Countdown() {
    while (true) {
        // From 3 the label shows 3, 2 and 1, one second each, and the ad is requested when i
        // reaches 0; a starting value of 0 or less requests it at once.
        if (i <= 0) {
            engine::Ref<RewardedInterPanel> self(this);
            if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get())
                manager->ShowRewardedInterStitial([self] {
                    if (self) self->Reward();
                });
            else
                engine::Log::logWarning("RewardedInterPanel: no ad manager in this run; no ad requested");
            i = 3;
            gameObject().setActive(false);
            co_return;
        }
        if (msg) msg->text = "Ads Starting in " + std::to_string(i) + " sec";
        co_await engine::WaitForSeconds{1.0f};
        --i;
    }
}

void RewardedInterPanel::Nothanks() {
    // Stopped first, so the countdown cannot go on to request the rewarded ad as well.
    if (countdown_) stopRoutine(countdown_);
    countdown_ = {};
    i = 3;
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get())
        manager->ShowInterstitial(true);
    else
        engine::Log::logWarning("RewardedInterPanel: no ad manager in this run; no ad requested");
    gameObject().setActive(false);
}

void RewardedInterPanel::describe(engine::TypeBuilder<RewardedInterPanel>& t) {
    t.field("msg", &RewardedInterPanel::msg)
        .field("i", &RewardedInterPanel::i)
        .method("Nothanks", &RewardedInterPanel::Nothanks)
        .method("Reward", &RewardedInterPanel::Reward);
}
