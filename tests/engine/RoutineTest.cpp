/*
 * Starts coroutines on a behaviour, steps a test world frame by frame, and checks when each kind
 * of wait resumes and what ends a routine early. Runner's coroutines and its update append to the
 * same list, so one comparison shows both what ran and in which order. The fixture runs one frame
 * and then empties the list, which keeps start-up out of the expectations.
 */
#include "Recorder.h"

#include "platform/engine/Routines.h"
#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Runner : public Behaviour {
public:
    std::vector<std::string> seen;
    bool flag = false;

    Routine Ticks(int count) {
        // Each pass notes its number before it waits, so count passes need count further frames
        // before "ticks done" appears.
        for (int i = 0; i < count; ++i) {
            seen.push_back("tick " + std::to_string(i));
            co_await NextFrame{};
        }
        seen.push_back("ticks done");
    }
    Routine Scaled(float seconds) {
        co_await WaitForSeconds{seconds};
        seen.push_back("scaled");
    }
    Routine Real(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        seen.push_back("real");
    }
    Routine Until() {
        // The condition captures this and is read again after the routine has started, so the
        // Runner must outlive the wait.
        co_await WaitUntil{[this] { return flag; }};
        seen.push_back("until");
    }
    Routine Outer() {
        seen.push_back("outer begins");
        // Awaiting another Routine holds this one until the inner one has ended.
        co_await Ticks(2);
        seen.push_back("outer ends");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        seen.push_back("end of frame");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        seen.push_back("fixed");
    }
    Routine Instant() {
        seen.push_back("instant");
        // With no wait in the body, this statement is what makes the function a coroutine.
        co_return;
    }
    void update() override { seen.push_back("update"); }
};

struct RoutineTest : ::testing::Test {
    engine::testing::World world;
    // Initialised from world, so it must stay declared after it.
    Runner& runner = world.create("Runner").addComponent<Runner>();
    void SetUp() override {
        world.step();
        runner.seen.clear();
    }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOnceAFrameAfterUpdate) {
    runner.startRoutine(runner.Ticks(2));
    EXPECT_EQ(runner.seen, (std::vector<std::string>{"tick 0"}));
    world.step();
    // The start itself gives "tick 0"; the first frame adds "update", "tick 1", and the second
    // adds "update", "ticks done".
    world.step();
    EXPECT_EQ(runner.seen, (std::vector<std::string>{"tick 0", "update", "tick 1", "update", "ticks done"}));
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealWaitsDoNot) {
    runner.startRoutine(runner.Scaled(1.0f));
    runner.startRoutine(runner.Real(1.0f));
    world.time().setTimeScale(0);
    world.runFor(2.0f, 0.1f);
    EXPECT_EQ(std::count(runner.seen.begin(), runner.seen.end(), "real"), 1);
    EXPECT_EQ(std::count(runner.seen.begin(), runner.seen.end(), "scaled"), 0);
    // The frozen 2 s gave the scaled wait nothing: had they counted, its 1 s would be over
    // already.
    world.time().setTimeScale(1);
    world.runFor(1.05f, 0.1f);
    EXPECT_EQ(std::count(runner.seen.begin(), runner.seen.end(), "scaled"), 1);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    runner.startRoutine(runner.Outer());
    world.steps(3);
    // Frame one adds "update", "tick 1". Frame two adds "update", "ticks done" and, in that same
    // frame, "outer ends", so the hand-back costs no extra frame. Frame three adds just "update".
    std::vector<std::string> want{"outer begins", "tick 0",     "update",     "tick 1",
                                  "update",       "ticks done", "outer ends", "update"};
    EXPECT_EQ(runner.seen, want);
}

TEST_F(RoutineTest, ConditionEndOfFrameAndFixedWaits) {
    runner.startRoutine(runner.Until());
    runner.startRoutine(runner.EndOfFrame());
    runner.startRoutine(runner.Fixed());
    // Longer than the default fixed step of 0.02 s, so at least one fixed step falls within this
    // single frame.
    world.step(0.05f);
    EXPECT_NE(std::find(runner.seen.begin(), runner.seen.end(), "end of frame"), runner.seen.end());
    EXPECT_NE(std::find(runner.seen.begin(), runner.seen.end(), "fixed"), runner.seen.end());
    EXPECT_EQ(std::find(runner.seen.begin(), runner.seen.end(), "until"), runner.seen.end());
    runner.flag = true;
    world.step();
    EXPECT_NE(std::find(runner.seen.begin(), runner.seen.end(), "until"), runner.seen.end());
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesDisablingDoesNot) {
    runner.startRoutine(runner.Ticks(100));
    runner.setEnabled(false);
    world.steps(2);
    // "tick 0" came at the start and the two frames added one tick each.
    EXPECT_EQ(runner.seen.back(), "tick 2") << "a disabled behaviour's routine goes on";
    runner.gameObject().setActive(false);
    world.steps(3);
    // The behaviour itself is still disabled here, so no "update" is noted after reactivation and
    // "tick 2" can remain the last entry.
    runner.gameObject().setActive(true);
    world.steps(3);
    EXPECT_EQ(runner.seen.back(), "tick 2") << "deactivation ended it for good";
    EXPECT_EQ(world.engine().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    runner.gameObject().setActive(false);
    RoutineHandle h = runner.startRoutine(runner.Ticks(3));
    EXPECT_FALSE(h);
    // Calling Ticks only creates the coroutine: had its body begun, "tick 0" would be in the list.
    EXPECT_TRUE(runner.seen.empty());
    EXPECT_EQ(world.log().count(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    RoutineHandle a = runner.startRoutine(runner.Scaled(0.5f));
    runner.startRoutine(runner.Real(0.5f));
    runner.stopRoutine(a);
    // 0.6 s outlasts both waits of 0.5 s, so the absence of "scaled" comes from the stop and not
    // from a lack of time.
    world.runFor(0.6f, 0.1f);
    EXPECT_EQ(std::count(runner.seen.begin(), runner.seen.end(), "real"), 1);
    EXPECT_EQ(std::count(runner.seen.begin(), runner.seen.end(), "scaled"), 0);
    runner.startRoutine(runner.Ticks(10));
    // Outer is waiting on an inner Ticks at this point, so the zero count below covers nested
    // routines too.
    runner.startRoutine(runner.Outer());
    runner.stopAllRoutines();
    EXPECT_EQ(world.engine().routines().runningCount(), 0u);
    EXPECT_FALSE(runner.startRoutine(runner.Instant())) << "finished at once: no handle";
}

TEST_F(RoutineTest, DestroyedOwnerTakesItsRoutines) {
    runner.startRoutine(runner.Ticks(100));
    destroy(&runner.gameObject());
    // The count is read after a full frame, so nothing is asked of the moment right after destroy.
    world.step();
    EXPECT_EQ(world.engine().routines().runningCount(), 0u);
}

} // namespace
