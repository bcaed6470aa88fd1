/*
 * Forwards a scene event to the manager's rewarded-interstitial route (isInt is false), or logs a
 * warning without a manager.
 */
#include "ads/CallInterstitial.h"

#include "ads/AdsManagerWrapper.h"
#include "platform/engine/Log.h"

void CallInterstitial::Call() {
    if (AdsManagerWrapper* manager = AdsManagerWrapper::Instance.get())
        manager->ShowInterstitial(false);
    else
        engine::Log::logWarning("CallInterstitial: no ad manager in this run; no ad requested");
}
