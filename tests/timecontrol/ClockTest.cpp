#include "platform/packages/timecontrol/Clock.h"
#include "platform/engine/testing/World.h"
#include "platform/packages/timecontrol/RegisterTimeControlTypes.h"
#include "platform/packages/timecontrol/Timeline.h"

#include <gtest/gtest.h>

namespace {

using timecontrol::Clock;

Clock& makeClock(engine::testing::World& world, const std::string& key, float scale,
                 std::string parent = {}) {
    auto& clock = world.createWith<Clock>(key + " clock");
    clock.key = key;
    clock.localTimeScale = scale;
    clock.parentKey = std::move(parent);
    return clock;
}

TEST(Clocks, AClocksScaleChangesTheDeltaItHandsOut) {
    engine::testing::World world;
    timecontrol::registerTimeControlTypes();
    Clock& world_ = makeClock(world, "World", 0.5f);
    Clock& player = makeClock(world, "Player", 1, "World");
    auto& follower = world.createWith<timecontrol::Timeline>("Follower");
    follower.clockKey = "Player";
    struct Case {
        float local;
        float globalScale;
        float expected; // for a 0.1 s frame
    };
    for (Case c : {Case{1, 1, 0.05f}, Case{-1, 1, -0.05f}, Case{0, 1, 0}, Case{2, 1, 0.1f}, Case{2, 0, 0}}) {
        player.localTimeScale = c.local;
        world.time().setTimeScale(c.globalScale);
        world.step(0.1f);
        EXPECT_NEAR(player.deltaTime(), c.expected, 1e-6) << c.local << " " << c.globalScale;
        EXPECT_NEAR(follower.deltaTime(), c.expected, 1e-6);
    }
    world.time().setTimeScale(1);
    EXPECT_EQ(Clock::find("Player"), &player);
    EXPECT_EQ(Clock::find("player"), nullptr);
    // A clock switched off is not found; followers of a missing clock get the engine's delta.
    player.setEnabled(false);
    world.step(0.1f);
    EXPECT_NEAR(follower.deltaTime(), 0.1f, 1e-6);
    // Parents that point at each other count as the global clock once the loop closes.
    world_.parentKey = "Player";
    player.setEnabled(true);
    EXPECT_NEAR(player.timeScale(), 2 * 0.5f, 1e-6);
}

} // namespace
