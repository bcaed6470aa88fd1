#include "platform/engine/Time.h"

#include "platform/engine/Log.h"

#include <cmath>
#include <string>

namespace engine {
namespace {

// Sums of float deltas drift by a few ulps; without this slack a frame of exactly one fixed step
// could miss its step.
constexpr double fixedSlack = 1e-9;

Time::WallClock::duration toClockDuration(double seconds) {
    return std::chrono::duration_cast<Time::WallClock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::logWarning("Time: time scale " + std::to_string(scale) + " refused; it must be 0 or more");
        return;
    }
    timeScale_ = scale;
}

void Time::setFixedDeltaTime(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) {
        Log::logWarning("Time: fixed step " + std::to_string(seconds) + " refused; it must be above 0");
        return;
    }
    fixedDeltaTime_ = seconds;
}

void Time::beginFrame(float realDelta) {
    if (!std::isfinite(realDelta) || realDelta < 0) realDelta = 0;
    if (realDelta > maximumDelta) realDelta = maximumDelta;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    unscaledTime_ += realDelta;
    time_ += deltaTime_;
    ++frameCount_;
    fixedStepsThisFrame_ = 0;
    inFixedStep_ = false;
}

bool Time::nextFixedStep() {
    const double step = fixedDeltaTime_;
    if (fixedTime_ + step > time_ + fixedSlack) {
        inFixedStep_ = false;
        return false;
    }
    if (fixedStepsThisFrame_ >= maximumFixedSteps) {
        // Drop whole steps of backlog but keep the phase, so the fixed clock stays within one step
        // of game time.
        fixedTime_ += std::floor((time_ + fixedSlack - fixedTime_) / step) * step;
        inFixedStep_ = false;
        return false;
    }
    ++fixedStepsThisFrame_;
    fixedTime_ += step;
    inFixedStep_ = true;
    return true;
}

Time::WallClock Time::now() const {
    if (!wallClockSet_) return std::chrono::system_clock::now();
    return wallClockBase_ + toClockDuration(unscaledTime_ - wallClockSetAt_);
}

void Time::setNow(WallClock when) {
    wallClockBase_ = when;
    wallClockSetAt_ = unscaledTime_;
    wallClockSet_ = true;
}

void Time::advanceWallClock(double seconds) {
    if (!std::isfinite(seconds)) {
        Log::logWarning("Time: the wall clock cannot move by a value that is not finite");
        return;
    }
    if (!wallClockSet_) setNow(std::chrono::system_clock::now());
    wallClockBase_ += toClockDuration(seconds);
}

} // namespace engine
