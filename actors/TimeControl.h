#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// A development aid: the digit keys set the local time scale of the clock named "Player" — 1 runs it
// backwards, 2 stops it, 3 halves it, 4 gives normal speed, 5 doubles it. With several keys pressed
// in one frame the first of that list wins.
class TimeControl : public engine::Behaviour {
public:
    static constexpr const char* ClockKey = "Player";

    void update() override;

    static void describe(engine::TypeBuilder<TimeControl>&) {}
};
