#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"

// Shows the rectangle banner while its panel is shown: one second of real time after the panel
// appears (so also on the pause panel, with the game's time standing still), hidden with it.
class RectBanner final : public engine::Behaviour {
public:
    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<RectBanner>&) {}

private:
    engine::Routine ShowAfterASecond();
    engine::RoutineHandle pending_;
};
