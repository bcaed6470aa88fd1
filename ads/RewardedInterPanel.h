#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

namespace ui {
class Text;
}

// The prompt before a rewarded interstitial: counts 3, 2, 1 in game time, then asks for the ad;
// "No thanks" asks for the plain interstitial instead. Either way the panel closes and counts from
// 3 again next time.
class RewardedInterPanel final : public engine::Behaviour {
public:
    engine::Ref<ui::Text> msg;
    int i = 3;

    void Nothanks();
    // The reward handed to the rewarded interstitial; watching from the prompt grants nothing.
    void Reward() {}

    void onEnable() override;

    static void describe(engine::TypeBuilder<RewardedInterPanel>& t);

private:
    engine::Routine Countdown();
    engine::RoutineHandle countdown_;
};
