#pragma once

#include <chrono>

namespace engine {

// Frame time. Scaled time stands still while the time scale is 0; real time does not.
class Time {
public:
    using WallClock = std::chrono::system_clock::time_point;

    float timeScale() const { return timeScale_; }
    // Negative (or not finite) scales are refused with a warning.
    void setTimeScale(float scale);

    // Scaled seconds of this frame; inside fixedUpdate the fixed step.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    // Steps that are not positive and finite are refused with a warning.
    void setFixedDeltaTime(float seconds);
    // Scaled seconds since the engine started (inside fixedUpdate: the fixed clock).
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double fixedTime() const { return fixedTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double realtimeSinceStartup() const { return unscaledTime_; }
    long long frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // UTC wall-clock: the system clock until set; once set it runs on with the engine's real time
    // (unscaled frame time), so tests that step frames see it move by exactly what they stepped.
    WallClock now() const;
    void setNow(WallClock when);
    void advanceWallClock(double seconds);

    // Frame loop use: start a frame of the given real length (clamped to 1/3 s).
    void beginFrame(float realDelta);
    // Frame loop use: true while a fixed step is due this frame, advancing the fixed clock and
    // switching deltaTime()/time() to the fixed values. None while the time scale is 0. At most
    // maximumFixedSteps a frame; a backlog beyond that is dropped so a slow frame cannot spiral.
    bool nextFixedStep();
    void endFixedSteps() { inFixedStep_ = false; }

    static constexpr float maximumDelta = 1.0f / 3.0f;
    static constexpr int maximumFixedSteps = 8;

private:
    float timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    double time_ = 0;
    double fixedTime_ = 0;
    double unscaledTime_ = 0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
    int fixedStepsThisFrame_ = 0;
    bool wallClockSet_ = false;
    WallClock wallClockBase_{};
    double wallClockSetAt_ = 0;
};

} // namespace engine
