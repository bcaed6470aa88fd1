#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Text.h"

#include <string>

namespace VornGameArchitecture {

// The level countdown, shown as mm:ss. Ticks once a second of game time (so it stands still while
// the game is paused); in the last ten seconds each tick turns the text red, pulses it and plays a
// tick; the tick after 00:00 fails the level.
class TimeController : public engine::Behaviour {
public:
    static inline engine::Ref<TimeController> timeControllerInstance;

    int minutes = 0;
    int seconds = 0;
    engine::Ref<ui::Text> timeText;

    void start() override;
    void InitializeTimer();
    // Starts counting down from `levelTotalTime` seconds, the first tick at once.
    void SetLevelTime(int levelTotalTime);
    void CancelTimerInvoke();
    void TimerInvoke();

    // "mm:ss", minutes with at least two digits.
    static std::string format(int minutes, int seconds);

    static void describe(engine::TypeBuilder<TimeController>& t);
};

} // namespace VornGameArchitecture
