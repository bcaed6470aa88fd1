/*
 * Tests calls scheduled by method name with invoke and invokeRepeating, and messages sent by name
 * through the object tree. A test schedules work on a Recorder, advances the World in frames of
 * fixed length with runFor, and then reads the lines that landed in the shared journal. The
 * journal is global state, so SetUp empties it before every test.
 */
#include "Recorder.h"

#include "platform/engine/testing/World.h"

#include <gtest/gtest.h>

using namespace engine;
using enginetest::journal;
using enginetest::linesWith;
using enginetest::Recorder;

namespace {

struct DelayedCalls : ::testing::Test {
    void SetUp() override {
        enginetest::registerRecorders();
        // The fixture's members are built before SetUp runs, so this also drops what the recorder
        // logged while it was being added.
        journal().clear();
    }
    engine::testing::World world;
    GameObject& object = world.create("A");
    Recorder& recorder = object.addComponent<Recorder>();
};

TEST_F(DelayedCalls, OnceAfterItsDelayInScaledTimeFrozenAtTimeScaleZero) {
    recorder.invoke("Ping", 1.0f);
    EXPECT_TRUE(recorder.isInvoking("Ping"));
    world.time().setTimeScale(0);
    // Thirty frames pass without using up any of the delay, so the full second is still to run
    // afterwards.
    world.runFor(3.0f, 0.1f);
    EXPECT_TRUE(linesWith("Ping").empty());
    world.time().setTimeScale(1);
    // The extra half frame keeps rounding in the summed 0.1 steps from leaving the call just short
    // of due.
    world.runFor(1.05f, 0.1f);
    EXPECT_EQ(linesWith("Ping").size(), 1u);
    EXPECT_FALSE(recorder.isInvoking("Ping"));
}

TEST_F(DelayedCalls, KeepRunningOnADisabledBehaviourAndAnInactiveObject) {
    recorder.invoke("Ping", 0.2f);
    recorder.setEnabled(false);
    object.setActive(false);
    world.runFor(0.5f, 0.1f);
    EXPECT_EQ(linesWith("Ping").size(), 1u);
}

TEST_F(DelayedCalls, RepeatingUntilCancelledByName) {
    recorder.invokeRepeating("Ping", 0, 1.0f);
    world.runFor(3.05f, 0.1f);
    EXPECT_EQ(linesWith("Ping").size(), 4u) << "at 0, 1, 2 and 3 s";
    recorder.cancelInvoke("Ping");
    world.runFor(3.0f, 0.1f);
    EXPECT_EQ(linesWith("Ping").size(), 4u);
}

TEST_F(DelayedCalls, CancelAllAndDestroyedTargetsDropTheirCalls) {
    recorder.invoke("Ping", 0.5f);
    recorder.invokeRepeating("Ping", 0.5f, 0.5f);
    recorder.cancelInvoke();
    EXPECT_FALSE(recorder.isInvoking());
    recorder.invoke("Ping", 0.5f);
    // The object goes at the end of the first 0.1 s frame, well before the call is due at 0.5 s.
    destroy(&object);
    world.runFor(1.0f, 0.1f);
    EXPECT_TRUE(linesWith("Ping").empty());
}

TEST_F(DelayedCalls, UnknownOrUnfitMethodIsAClearError) {
    recorder.invoke("NoSuchMethod", 0.1f);
    // Say exists but needs an argument that invoke cannot supply, so it is refused when scheduled,
    // before any frame runs.
    recorder.invoke("Say", 0.1f);
    EXPECT_FALSE(recorder.isInvoking());
    EXPECT_TRUE(world.log().contains("no method named \"NoSuchMethod\""));
    EXPECT_TRUE(world.log().contains("takes an argument"));
}

TEST_F(DelayedCalls, RunInDueOrder) {
    recorder.label = "x";
    auto& other = world.create("B").addComponent<Recorder>();
    other.label = "y";
    other.invoke("Ping", 0.3f);
    recorder.invoke("Ping", 0.1f);
    // A single 0.5 s frame makes both calls due together, so the order must come from the due
    // times 0.1 and 0.3, not from the order of scheduling.
    world.runFor(0.5f, 0.5f);
    EXPECT_EQ(linesWith("Ping"), (std::vector<std::string>{"x.Ping", "y.Ping"}));
}

TEST_F(DelayedCalls, MessagesReachBehavioursUpAndDownTheTree) {
    GameObject& child = world.create("Child", &object);
    auto& childRecorder = child.addComponent<Recorder>();
    childRecorder.label = "child";
    recorder.label = "parent";
    journal().clear();
    child.sendMessage("Say", Value("hi"));
    child.sendMessageUpwards("Count", Value(3));
    object.broadcastMessage("Scale", Value(1.5f));
    object.sendMessage("NobodyHasThis");
    // Upwards starts at the sender and then climbs; broadcast starts at the sender and then
    // descends.
    EXPECT_EQ(journal(), (std::vector<std::string>{"child.Say hi", "child.Count 3", "parent.Count 3",
                                                   "parent.Scale 15", "child.Scale 15"}));
    object.sendMessage("Count", Value("not a number"));
    EXPECT_TRUE(world.log().contains("takes int"));
}

} // namespace
