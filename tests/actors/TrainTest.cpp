/*
 * Runs cars along waypoint tracks and checks how they pick targets, arrive, stop, restart and
 * change track, and how the manager, the finish line and the wheels behave around them. PathWay
 * collects its nodes from its child objects, so a test steps the world once before it reads them
 * and gives a car its first target. From then on the follower keeps two things apart: the waypoint
 * it steers at and the index of the one whose arrival it awaits. TrainManager sits above the cars
 * and writes one common speed into its wagons.
 */
#include "ActorsFixture.h"
#include "actors/PathWay.h"
#include "actors/TrainManager.h"
#include "actors/TrainStopper.h"
#include "actors/TrainWayPointFollow.h"
#include "actors/WheelRotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class Train : public ActorsTest {
protected:
    // A track with waypoints at the given places, children of its object.
    PathWay& track(const std::vector<engine::Vector3>& points, bool circular) {
        auto& root = at("Track", {0, 0, 0});
        for (std::size_t i = 0; i < points.size(); ++i)
            at("Node" + std::to_string(i), points[i], &root);
        // The nodes are created before this component. Its list is filled by the time the world
        // has stepped once, so callers step before they use path.nodes.
        auto& path = root.addComponent<PathWay>();
        path.isCircular = circular;
        return path;
    }
    TrainWayPointFollow& car(PathWay& path, engine::Vector3 position, float speed) {
        auto& follower = at("Car", position).addComponent<TrainWayPointFollow>();
        follower.path = &path;
        follower.speed = speed;
        follower.turnSpeed = 100;
        return follower;
    }
};

// A1 comes before C because the branch under A is finished before the next sibling. B is inactive
// and is left out, and so is the root that carries the component.
TEST_F(Train, ATrackGathersItsActiveDescendantsDepthFirstWithoutItself) {
    auto& root = at("Track", {0, 0, 0});
    auto& a = at("A", {0, 0, 1}, &root);
    at("A1", {0, 0, 2}, &a);
    at("B", {0, 0, 3}, &root).setActive(false);
    at("C", {0, 0, 4}, &root);
    auto& path = root.addComponent<PathWay>();
    world.step();
    std::vector<std::string> names;
    for (auto& n : path.nodes)
        names.push_back(n->gameObject().name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "C"}));
}

// At speed 100 and 60 frames a second a frame would cover about 1.67 units; the cap holds it to 1,
// so 60 frames give 60 units. The single waypoint lies 500 away, so arrival never disturbs the
// measurement.
TEST_F(Train, ACarMovesAtMostOneUnitAFrameWhateverItsSpeed) {
    auto& path = track({{0, 0, 500}}, false);
    auto& fast = car(path, {0, 0, 0}, 100);
    world.step();
    fast.objectToMoveTowards = path.nodes[0];
    const float before = fast.transform().position().z;
    world.steps(60);
    EXPECT_NEAR(fast.transform().position().z - before, 60.0f, 1e-2f) << "60 units in a second at 60 frames";
}

// The circle closes one waypoint early: after index 3 the car steers at 0 again, and the fifth
// waypoint, index 4, is never a target.
TEST_F(Train, OnACircularTrackOfFiveTheCarSteersZeroOneTwoThreeZero) {
    auto& path = track({{0, 0, 10}, {10, 0, 10}, {10, 0, 0}, {5, 0, -5}, {0, 0, -2}}, true);
    auto& c = car(path, {0, 0, 0}, 5);
    world.step();
    c.objectToMoveTowards = path.nodes[0];
    std::vector<int> targets;
    auto indexOf = [&](engine::Transform* t) {
        for (std::size_t i = 0; i < path.nodes.size(); ++i)
            if (path.nodes[i].get() == t) return static_cast<int>(i);
        // A target outside the track enters the list as -1 and fails the comparison, instead of
        // being skipped.
        return -1;
    };
    // Ends as soon as seven targets are recorded; the limit of 2400 frames, 40 s, stops a car that
    // gets stuck from looping forever.
    for (int frame = 0; frame < 60 * 40 && targets.size() < 7; ++frame) {
        int now = indexOf(c.objectToMoveTowards.get());
        // Records changes of target only, since the same waypoint is steered at for many frames.
        if (targets.empty() || targets.back() != now) targets.push_back(now);
        world.step();
        ASSERT_LT(c.currentNodeIndex, 5);
    }
    EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
}

TEST_F(Train, AtTheEndOfAnOpenTrackTheCarStopsAtTheLastWaypoint) {
    auto& path = track({{0, 0, 5}, {0, 0, 10}}, false);
    auto& c = car(path, {0, 0, 0}, 5);
    world.step();
    c.objectToMoveTowards = path.nodes[0];
    // Ten units at speed 5 take 2 s, so the 5 s leave ample time to arrive and halt.
    world.steps(60 * 5);
    EXPECT_FALSE(c.follow);
    // The index stays on the last waypoint and does not run past the end of the list.
    EXPECT_EQ(c.currentNodeIndex, 1);
    EXPECT_LT(engine::math::distance(c.transform().position(), path.nodes[1]->position()), 2.0f);
    const auto stopped = c.transform().position();
    world.steps(30);
    // Compared exactly: a halted car must not creep even by a rounding error.
    EXPECT_EQ(c.transform().position(), stopped);
}

TEST_F(Train, ArrivalIsMeasuredAgainstTheAwaitedWaypointNotTheSteeredOne) {
    auto& path = track({{0, 0, 1}, {0, 0, 30}}, false);
    auto& c = car(path, {0, 0, -30}, 5);
    world.step();
    // Steers at the far waypoint while index 0 is still the awaited one, which is how the two come
    // apart.
    c.objectToMoveTowards = path.nodes[1];
    world.steps(60); // 5 units toward the far waypoint, nowhere near the first one
    EXPECT_EQ(c.currentNodeIndex, 0);
    // From z = -25 the car covers 30 more units and ends near z = 5. It has passed the first
    // waypoint at z = 1, but the second at z = 30 is still 25 units off, so the index moves by one
    // only.
    world.steps(60 * 6); // passes within 2 units of the first waypoint
    EXPECT_EQ(c.currentNodeIndex, 1);
}

TEST_F(Train, StartsAndTrackSwitches) {
    auto& path = track({{0, 0, 5}, {0, 0, 10}, {0, 0, 15}}, false);
    auto& other = track({{5, 0, 0}, {10, 0, 0}}, false);
    auto& c = car(path, {0, 0, 0}, 5);
    world.step();

    // A name that matches no waypoint leaves the target and sets `follow`.
    c.follow = false;
    c.objectToMoveTowards = path.nodes[1];
    auto& stray = at("Nowhere", {0, 0, 0});
    // The lookup goes by the object's name; a failed one still starts the car, so follow turns
    // true while the target stays as it was.
    c.setCustomStartNode(&stray);
    EXPECT_TRUE(c.follow);
    EXPECT_EQ(c.objectToMoveTowards.get(), path.nodes[1].get());

    // A custom start begins at the waypoint of that name.
    c.isCustomStart = true;
    // A restart with a custom start takes its index from the current target, here the third
    // waypoint.
    c.objectToMoveTowards = path.nodes[2];
    c.restart();
    EXPECT_TRUE(c.follow);
    EXPECT_EQ(c.currentNodeIndex, 2);
    EXPECT_EQ(c.currentNodeTrasform.get(), path.nodes[2].get());

    // Without one it halts at the awaited waypoint.
    c.isCustomStart = false;
    c.restart();
    EXPECT_FALSE(c.follow);

    // A new track resets index and target but does not start the car: follow was false before and
    // stays so.
    c.setNewPath(&other);
    EXPECT_FALSE(c.follow);
    EXPECT_EQ(c.currentNodeIndex, 0);
    // Both tracks name their waypoints Node0, Node1 and so on, so the pointer is compared, not the
    // name.
    EXPECT_EQ(c.objectToMoveTowards.get(), other.nodes[0].get());
}

TEST_F(Train, TheCommonSpeedEasesTowardTheTargetAndReachesEveryCar) {
    auto& path = track({{0, 0, 500}}, false);
    auto& first = car(path, {0, 0, 0}, 0);
    auto& second = car(path, {0, 0, -10}, 0);
    auto& manager = world.create("Train").addComponent<TrainManager>();
    manager.wagons = {&first.gameObject(), &second.gameObject()};
    manager.speedFactor = 20;
    manager.timeFactor = 1;
    world.step(0.1f);
    // The step is linear: (20 - 0) * 0.1 / 1 = 2. An exponential approach would give about 1.90
    // and miss the tolerance.
    EXPECT_NEAR(manager.speed, 2.0f, 1e-4f) << "a tenth of the gap in a tenth of the time constant";
    EXPECT_FLOAT_EQ(first.speed, manager.speed);
    EXPECT_FLOAT_EQ(second.speed, manager.speed);

    manager.speed = 0;
    // Here 0.1 / 0.01 is 10; the fraction has to be held at 1, or the speed would shoot to 200
    // instead of landing on 20.
    manager.timeFactor = 0.01f; // shorter than the frame
    world.step(0.1f);
    EXPECT_FLOAT_EQ(manager.speed, 20.0f);
}

TEST_F(Train, TogglingTheLightsTwiceRestoresThem) {
    auto& manager = world.create("Train").addComponent<TrainManager>();
    auto& lights = world.create("Lights");
    manager.lights = &lights;
    manager.lightsOn = true;
    manager.toggleTrainLights();
    EXPECT_FALSE(lights.activeSelf());
    manager.toggleTrainLights();
    EXPECT_TRUE(lights.activeSelf());
    EXPECT_TRUE(manager.lightsOn);
}

TEST_F(Train, TheLocomotiveCrossingTheFinishLineFailsTheLevelOncePerEntry) {
    auto& line = at("FinishLine", {0, 0, 0});
    auto& trigger = line.addComponent<physics::BoxCollider>();
    trigger.isTrigger = true;
    // One unit deep along the track, so the half-unit steps below cannot jump across it. The width
    // of 4 takes in both cars, at x = -1 and x = 1.
    trigger.size = {4, 4, 1};
    auto& stopper = line.addComponent<TrainStopper>();
    int crossed = 0;
    stopper.OnCrossFinishLine.addListener([&] { ++crossed; });

    auto& wagon = at("Wagon", {-1, 0, -6});
    wagon.addComponent<physics::BoxCollider>();
    wagon.addComponent<physics::Rigidbody>().isKinematic = true;
    auto& engineCar = at("Locomotive", {1, 0, -6});
    engineCar.setTag("Engine");
    engineCar.addComponent<physics::BoxCollider>();
    engineCar.addComponent<physics::Rigidbody>().isKinematic = true;
    // Cars roll through in half-unit steps, as they do on the track.
    auto roll = [&](engine::GameObject& car, float toZ) {
        engine::Vector3 p = car.transform().position();
        while (std::abs(p.z - toZ) > 1e-3f) {
            // The last step is shortened to what remains, so the car lands on toZ and the loop
            // ends.
            p.z += std::clamp(toZ - p.z, -0.5f, 0.5f);
            car.transform().setPosition(p);
            world.step(0.02f);
        }
        // Extra steps at rest let the trigger events arrive before the caller counts them.
        world.steps(3, 0.02f);
    };
    world.steps(3, 0.02f);

    roll(wagon, 0);
    EXPECT_EQ(failures(), 0) << "only the locomotive counts";

    // The wagon is still standing in the trigger, so its presence must neither block nor add to
    // the locomotive's entry.
    roll(engineCar, 0);
    world.steps(10, 0.02f);
    EXPECT_EQ(failures(), 1) << "staying inside is one entry";
    EXPECT_EQ(crossed, 1);
    roll(engineCar, 6);
    EXPECT_EQ(failures(), 1);
    // Leaving to z = 6 and coming back makes a second entry, and the level fails again.
    roll(engineCar, 0);
    EXPECT_EQ(failures(), 2);
}

TEST_F(Train, AWheelTurnsTenDegreesAFrame) {
    auto& wheel = at("Wheel", {0, 0, 0}).addComponent<WheelRotation>();
    world.steps(3);
    // Three frames of ten degrees about the vertical axis in the negative sense turn the forward
    // from (0, 0, 1) to about (-0.5, 0, 0.87).
    const engine::Vector3 expected = engine::math::angleAxis(-30, {0, 1, 0}) * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(glm::length(wheel.transform().forward() - expected), 0.0f, 1e-4f);
}

} // namespace
