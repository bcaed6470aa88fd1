// The navigation mesh built from physics colliders, as the game's levels are.
#if defined(SUNDOWN_NAV_WITH_PHYSICS)

#include "platform/engine/testing/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

physics::BoxCollider& addBox(engine::GameObject& object, const Vector3& size) {
    auto& box = object.addComponent<physics::BoxCollider>();
    box.size = size;
    return box;
}

// A floor of colliders with a carved wall across the middle; in the straight line past its end a
// trigger volume, a pushed crate and a horse with its own collider, none of which are level geometry.
TEST(NavPhysics, CollidersMakeTheMeshAndOnlySolidStaticOnesBlock) {
    engine::testing::World world;
    physics::registerPhysicsTypes();
    nav::registerNavTypes();
    physics::install(world.engine());
    nav::install(world.engine());

    engine::GameObject& level = world.create("Level");
    level.addComponent<nav::NavMeshSurface>();
    engine::GameObject& floor = world.create("Floor", &level);
    floor.transform().setPosition({0, -0.5f, 0});
    addBox(floor, {30, 1, 30});
    engine::GameObject& wall = world.create("Wall", &level);
    wall.transform().setPosition({0, 1, 0});
    addBox(wall, {12, 2, 1});
    wall.addComponent<nav::NavMeshObstacle>();

    engine::GameObject& trigger = world.create("BattleTrigger", &level);
    trigger.transform().setPosition({10, 1, 0});
    addBox(trigger, {4, 2, 4}).isTrigger = true;
    engine::GameObject& crate = world.create("Crate", &level);
    crate.transform().setPosition({10, 1, 4});
    addBox(crate, {2, 2, 2});
    crate.addComponent<physics::Rigidbody>();
    engine::GameObject& horse = world.create("Horse", &level);
    horse.transform().setPosition({10, 0, -4});
    addBox(horse, {2, 2, 2});
    horse.addComponent<nav::NavMeshAgent>();

    // The wall is cut out, footprint and agent radius.
    const nav::NavMeshPath around = nav::calculatePath({0, 0, -6}, {0, 0, 6});
    ASSERT_EQ(around.status, nav::NavMeshPathStatus::PathComplete);
    EXPECT_GT(around.length(), 17.0f);
    // The trigger, the crate and the horse are not.
    const nav::NavMeshPath past = nav::calculatePath({10, 0, -10}, {10, 0, 10});
    ASSERT_EQ(past.status, nav::NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(past.length(), 20.0f, 0.1f);
    const auto onFloor = nav::samplePosition({0, 1, 10}, 2);
    ASSERT_TRUE(onFloor);
    EXPECT_NEAR(onFloor->position.y, 0, 0.15f);
}

} // namespace

#endif
