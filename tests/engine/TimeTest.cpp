#include "platform/engine/Time.h"
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Time;

namespace {

// Runs one frame and counts its fixed steps, checking what the step sees while inside it.
int frame(Time& time, float realDelta) {
    time.beginFrame(realDelta);
    int steps = 0;
    while (time.nextFixedStep()) {
        EXPECT_TRUE(time.inFixedStep());
        EXPECT_FLOAT_EQ(time.deltaTime(), time.fixedDeltaTime());
        EXPECT_DOUBLE_EQ(time.time(), time.fixedTime());
        ++steps;
    }
    time.endFixedSteps();
    EXPECT_FALSE(time.inFixedStep());
    return steps;
}

} // namespace

TEST(TimeTest, ZeroScaleFreezesScaledTimeAndFixedStepsWhileRealTimeRuns) {
    Time time;
    EXPECT_EQ(frame(time, 0.1f), 5);
    time.setTimeScale(0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame(time, 0.1f), 0);
    EXPECT_NEAR(time.time(), 0.1, 1e-6);
    EXPECT_EQ(time.deltaTime(), 0);
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(time.unscaledTime(), 0.4, 1e-6);
    EXPECT_EQ(time.frameCount(), 4);

    // Unfreezing resumes from where the fixed clock stood, without a burst of missed steps.
    time.setTimeScale(1);
    EXPECT_EQ(frame(time, 0.02f), 1);
}

TEST(TimeTest, RealDeltaIsClampedAndScaled) {
    struct Case {
        float realDelta, scale, expectedReal;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (auto c :
         {Case{0.05f, 1, 0.05f}, Case{1.0f, 1, Time::maximumDelta}, Case{1.0f, 2, Time::maximumDelta},
          Case{0.1f, 0.5f, 0.1f}, Case{-1.0f, 1, 0}, Case{nan, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "delta " << c.realDelta << " scale " << c.scale);
        Time time;
        time.setTimeScale(c.scale);
        time.beginFrame(c.realDelta);
        EXPECT_FLOAT_EQ(time.unscaledDeltaTime(), c.expectedReal);
        EXPECT_FLOAT_EQ(time.deltaTime(), c.expectedReal * c.scale);
        EXPECT_NEAR(time.time(), c.expectedReal * c.scale, 1e-6);
    }
}

TEST(TimeTest, FixedStepsCarryTheRemainderAndNeverMissAnExactStep) {
    Time time;
    EXPECT_EQ(frame(time, 0.05f), 2);
    EXPECT_EQ(frame(time, 0.05f), 3); // 0.1 s in all: the carried 0.01 completes a step

    // Frames exactly one step long give exactly one step each, however long the run.
    Time exact;
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(frame(exact, 0.02f), 1) << "frame " << i;

    // 60 frames a second at 50 steps a second.
    Time sixty;
    int steps = 0;
    for (int i = 0; i < 600; ++i)
        steps += frame(sixty, 1.0f / 60.0f);
    EXPECT_NEAR(steps, 500, 1);
}

TEST(TimeTest, SlowFramesCannotSpiral) {
    Time time;
    time.setTimeScale(4);
    EXPECT_EQ(frame(time, 1.0f), Time::maximumFixedSteps); // 1.33 s of game time due
    EXPECT_LT(time.time() - time.fixedTime(), time.fixedDeltaTime());
    time.setTimeScale(1);
    EXPECT_LE(frame(time, 0.02f), 2);
}

TEST(TimeTest, BadSettingsAreRefusedWithAWarning) {
    engine::LogCapture log;
    Time time;
    time.setTimeScale(0.5f);
    time.setTimeScale(-1);
    time.setTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(time.timeScale(), 0.5f);
    time.setFixedDeltaTime(0);
    time.setFixedDeltaTime(-0.02f);
    EXPECT_FLOAT_EQ(time.fixedDeltaTime(), 0.02f);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 4);
}

TEST(TimeTest, WallClockSetRunsOnWithRealTime) {
    using namespace std::chrono;
    Time time;
    EXPECT_LT(abs(duration_cast<seconds>(time.now() - system_clock::now()).count()), 5);

    const auto start = sys_days{2026y / 12 / 24} + 12h;
    time.setNow(start);
    EXPECT_EQ(time.now(), start);
    time.setTimeScale(0); // the wall clock counts real time, not game time
    time.beginFrame(0.25f);
    time.beginFrame(0.25f);
    EXPECT_NEAR(duration<double>(time.now() - start).count(), 0.5, 1e-6);
    time.advanceWallClock(31);
    EXPECT_NEAR(duration<double>(time.now() - start).count(), 31.5, 1e-6);
    time.setNow(start);
    EXPECT_EQ(time.now(), start);
}
