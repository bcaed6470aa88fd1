/*
 * Runs the level countdown and raises the level-failed event when time is up. SetLevelTime splits
 * the total and schedules TimerInvoke once a second, which counts down, updates the text and
 * cancels itself at the end. The minutes and seconds fields are the whole state, and a negative
 * minute marks the end.
 */
#include "flow/TimeController.h"

#include "framework/EventManager.h"
#include "framework/MissingReferenceError.h"
#include "framework/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/packages/tween/TweenSystem.h"

#include <cstdio>

namespace VornGameArchitecture {

std::string TimeController::format(int minutes, int seconds) {
    // Two ints of at most 11 characters, the colon and the terminator need 24 bytes, so 32 hold
    // every value.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
    return buffer;
}

void TimeController::start() {
    InitializeTimer();
}

void TimeController::InitializeTimer() {
    try {
        // Set before the check, so the instance can be found even when the text is missing; the
        // ticks work without it.
        timeControllerInstance = this;
        if (!timeText) throw MissingReferenceError("timeText is not assigned");
        timeText->color = engine::Color::white();
        timeText->text = format(minutes, seconds);
    } catch (const MissingReferenceError& error) {
        engine::Log::logError(std::string("<color=red> TimeController :> InitializeTimer() : ") +
                              error.what() + "</color>");
    }
}

void TimeController::SetLevelTime(int levelTotalTime) {
    // 65 gives 1 and 5. As the first tick comes at once, the first text shown by it is 01:04.
    minutes = levelTotalTime / 60;
    seconds = levelTotalTime % 60;
    invokeRepeating("TimerInvoke", 0, 1);
}

void TimeController::CancelTimerInvoke() {
    cancelInvoke("TimerInvoke");
}

void TimeController::TimerInvoke() {
    // From 00:00 one tick moves to minute -1, second 59 and leaves the text alone; the next tick
    // lands here and fails the level.
    if (minutes < 0 || seconds < 0) {
        engine::Log::log("Time Up : Level Failed");
        CancelTimerInvoke();
        EventManager::OnLevelFailed.raise();
        return;
    }
    if (--seconds < 0) {
        --minutes;
        seconds = 59;
    }
    if (minutes <= 0 && seconds <= 10 && timeText) {
        timeText->color = engine::Color::red();
        engine::Transform& placement = timeText->transform();
        engine::Vector3 punch = placement.localScale();
        punch.z += 0.005f;
        tween::tweens().punchScale(placement, punch, 0.5f, 1, 0.1f);
        if (auto sounds = SoundManager::instance) sounds->PlaySound("Button", true);
    }
    if (minutes < 0) return;
    if (timeText) timeText->text = format(minutes, seconds);
}

void TimeController::describe(engine::TypeBuilder<TimeController>& t) {
    t.field("minutes", &TimeController::minutes)
        .field("seconds", &TimeController::seconds)
        .field("timeText", &TimeController::timeText)
        .method("SetLevelTime", &TimeController::SetLevelTime)
        .method("CancelTimerInvoke", &TimeController::CancelTimerInvoke)
        .method("TimerInvoke", &TimeController::TimerInvoke);
}

} // namespace VornGameArchitecture
