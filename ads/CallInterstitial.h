#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// One operation for scenes to bind to a button or event: the ad manager's interstitial route.
class CallInterstitial final : public engine::Behaviour {
public:
    void Call();

    static void describe(engine::TypeBuilder<CallInterstitial>& t) {
        t.method("Call", &CallInterstitial::Call);
    }
};
