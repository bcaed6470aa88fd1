/*
 * Puts a horse on a flat field and checks its two ways of being ridden: HorseAIFollower, which
 * takes it to a target over the navigation mesh, and HorseManualInput, which turns input axes into
 * gaits and turns. The fixture registers the component types and installs physics and navigation
 * before it loads the field. The scene starts with the follower on and the manual input off; the
 * manual test swaps them. Each test then steps the world and compares positions, speeds or calls.
 */
#include "platform/packages/horse/HorseAIFollower.h"
#include "platform/engine/testing/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/packages/horse/Animal.h"
#include "platform/packages/horse/HorseManualInput.h"
#include "platform/packages/horse/RegisterHorseTypes.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"

#include <gtest/gtest.h>

namespace {

// A flat field with a horse at the centre and a post to ride to.
const char* field = R"({ "format": 1, "objects": [
    { "name": "Ground", "position": [0, -0.5, 0], "scale": [60, 1, 60],
      "components": [ { "type": "BoxCollider" }, { "type": "NavMeshSurface" } ] },
    { "name": "Post", "position": [12, 0, 9] },
    { "name": "Horse", "components": [ { "type": "NavMeshAgent", "speed": 8, "acceleration": 20 },
                                       { "type": "HorseAIFollower", "target": "Post", "followDistance": 2 },
                                       { "type": "HorseManualInput", "enabled": false },
                                       { "type": "Animal" } ] } ] })";

class HorseFollower : public ::testing::Test {
protected:
    // The field names its components by type, so the types have to be registered before loadScene
    // reads it.
    void SetUp() override {
        physics::registerPhysicsTypes();
        nav::registerNavTypes();
        horse::registerHorseTypes();
        physics::install(world.engine());
        nav::install(world.engine());
        std::string errors;
        ASSERT_TRUE(world.loadScene(field, &errors)) << errors;
    }
    // The path must exist, since the result is dereferenced without a check.
    engine::GameObject& find(const char* path) { return *world.scene().find(path); }
    float distanceToPost() {
        return engine::math::distance(find("Horse").transform().position(),
                                      find("Post").transform().position());
    }
    engine::testing::World world;
};

TEST_F(HorseFollower, RidesAlongTheMeshToItsTargetAndStopsNearIt) {
    // The horse starts at the origin and the post stands at (12, 0, 9), so this is sqrt(144 + 81)
    // = 15.
    const float before = distanceToPost();
    // 120 steps of 0.05 s. At a speed of 8 the 15 m take about 2 s plus the time to speed up and
    // slow down, so 6 s leave room to arrive and stop.
    world.runFor(6.0f, 0.05f);
    auto& follower = *find("Horse").getComponent<horse::HorseAIFollower>();
    EXPECT_TRUE(follower.hasDestination());
    EXPECT_LT(distanceToPost(), 3.0f) << "from " << before;
    EXPECT_GT(distanceToPost(), 1.0f) << "it keeps its follow distance";
}

TEST_F(HorseFollower, ANewTargetOrAMovedOneIsFollowedAndNoTargetStandsStill) {
    auto& follower = *find("Horse").getComponent<horse::HorseAIFollower>();
    engine::GameObject& other = world.create("Other");
    other.transform().setPosition({-10, 0, -12});
    // Replaces the post that the scene named as the target.
    follower.SetTarget(&other.transform());
    world.runFor(6.0f, 0.05f);
    EXPECT_LT(engine::math::distance(find("Horse").transform().position(), other.transform().position()),
              3.0f);

    // Only the target's transform changes and SetTarget is not called again, so the follower has
    // to notice the move by itself.
    other.transform().setPosition({10, 0, -12});
    world.runFor(6.0f, 0.05f);
    EXPECT_LT(engine::math::distance(find("Horse").transform().position(), other.transform().position()),
              3.0f);

    // A target that goes away mid-ride: the horse pulls up instead of riding on to where it was.
    other.transform().setPosition({-20, 0, 20});
    // The new place is about 44 m from the old one and a second at speed 8 covers at most 8 m, so
    // the horse is still on its way when the target is destroyed.
    world.runFor(1.0f, 0.05f);
    engine::destroy(&other);
    // A second to brake before the position is noted; from then on the horse may drift less than
    // 0.2 m in 2 s.
    world.runFor(1.0f, 0.05f);
    const engine::Vector3 at = find("Horse").transform().position();
    world.runFor(2.0f, 0.05f);
    EXPECT_LT(engine::math::distance(find("Horse").transform().position(), at), 0.2f);
    // Shows that the horse stopped short and had not simply reached the target's last place.
    EXPECT_GT(engine::math::distance(at, engine::Vector3(-20, 0, 20)), 5.0f);
}

TEST_F(HorseFollower, EnableHooksRunOnEveryFollowersEnableAndDisable) {
    std::vector<std::string> calls;
    // The hooks are static and serve every follower, and these two hold `calls` by reference. They
    // must be cleared before the test ends, or a later enable or disable would write to a vector
    // that is gone.
    horse::HorseAIFollower::setEnableHooks(
        [&](horse::HorseAIFollower& f) { calls.push_back("on " + f.gameObject().name()); },
        [&](horse::HorseAIFollower& f) { calls.push_back("off " + f.gameObject().name()); });
    auto& follower = *find("Horse").getComponent<horse::HorseAIFollower>();
    follower.setEnabled(false);
    follower.setEnabled(true);
    // Deactivating the object counts as a disable of the follower, although its own enabled flag
    // is not touched.
    find("Horse").setActive(false);
    horse::HorseAIFollower::setEnableHooks({}, {});
    EXPECT_EQ(calls, (std::vector<std::string>{"off Horse", "on Horse", "off Horse"}));
}

TEST_F(HorseFollower, ManualInputRidesAtTheGaitOfTheReinsOnlyWhileEnabled) {
    // Both the follower and the agent are switched off, so that whatever moves the horse below is
    // the manual input.
    find("Horse").getComponent<horse::HorseAIFollower>()->setEnabled(false);
    find("Horse").getComponent<nav::NavMeshAgent>()->setEnabled(false);
    auto& manual = *find("Horse").getComponent<horse::HorseManualInput>();
    auto& animal = *find("Horse").getComponent<horse::Animal>();
    // The reins are pushed fully forward while the manual input is still disabled: the horse must
    // stay at the origin.
    world.input().setAxis("Vertical", 1);
    world.runFor(1.0f, 0.05f);
    EXPECT_NEAR(glm::length(find("Horse").transform().position()), 0, 1e-4);

    manual.setEnabled(true);
    // The push forward picks the gait: 0.4 gives a trot and 1.0 a canter, which the sprint button
    // raises to a gallop.
    struct Case {
        float forward;
        bool sprint;
        const char* gait;
    };
    for (const Case c :
         {Case{0.4f, false, "Trot"}, Case{1.0f, false, "Canter"}, Case{1.0f, true, "Gallop"}}) {
        world.input().setAxis("Vertical", c.forward);
        world.input().setButton("Sprint", c.sprint);
        // Three seconds let the speed settle at that of the new gait before it is compared.
        world.runFor(3.0f, 0.05f);
        // An assertion, because a gait of -1 cast to size_t would index far outside `gaits` on the
        // next line.
        ASSERT_GE(animal.currentGait(), 0) << c.gait;
        EXPECT_EQ(animal.gaits[static_cast<std::size_t>(animal.currentGait())].Name, c.gait);
        EXPECT_NEAR(animal.currentSpeed(), animal.gait(animal.currentGait())->speed, 0.05f) << c.gait;
    }
    EXPECT_GT(find("Horse").transform().position().z, 15.0f);

    world.input().setButton("Sprint", false);
    world.input().setAxis("Vertical", 0);
    // Sideways input with no push forward: the horse has no gait, which reads as -1, yet still
    // turns.
    world.input().setAxis("Horizontal", 1);
    world.runFor(4.0f, 0.05f);
    EXPECT_EQ(animal.currentGait(), -1);
    EXPECT_GT(find("Horse").transform().eulerAngles().y, 30.0f);
    // No step runs between this and the check, so the speed has to be 0 as soon as the component
    // is disabled.
    manual.setEnabled(false);
    EXPECT_EQ(animal.currentSpeed(), 0.0f);
}

} // namespace
