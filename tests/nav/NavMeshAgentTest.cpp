/*
 * Drives navigation agents through a stepped test world and checks where they end up, which paths
 * they report and how the mesh answers queries. One fixture builds a walled level from components
 * and puts an agent on it; the scene tests load levels from JSON text, so there the mesh settings
 * come from data. In both cases the types are registered and the navigation system is installed on
 * the world's engine before an object or scene is created. Tests then change the agent or the
 * level, step frames and compare positions, with a tolerance wherever movement is simulated.
 */
#include "NavTestShapes.h"

#include "platform/engine/testing/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Vector3;
using nav::NavMeshAgent;
using nav::NavMeshPathStatus;

namespace {

// A 30 x 30 m floor with a wall across the middle, a separate platform 10 m beyond the floor's east
// edge, and an agent south of the wall.
class AgentWorld : public ::testing::Test {
protected:
    void SetUp() override {
        nav::registerNavTypes();
        engine::registerType<navtest::GeometryBox>("GeometryBox");
        system = &nav::install(world.engine());

        engine::GameObject& level = world.create("Level");
        level.addComponent<nav::NavMeshSurface>();
        // A centre at -0.5 with a height of 1 puts the top face at y = 0. The floor reaches from
        // -15 to 15 in x and z.
        addBox(world.create("Floor", &level), {0, -0.5f, 0}, {30, 1, 30});
        // Covers x from 25 to 35, so nothing walkable lies between 15 and 25.
        addBox(world.create("Island", &level), {30, -0.5f, 0}, {10, 1, 10});
        engine::GameObject& wall = world.create("Wall", &level);
        // The wall is placed by its transform and its box stays at the local origin. It therefore
        // fills x -6 to 6 and z -0.5 to 0.5, the same footprint that walk() tests with these two
        // constants.
        wall.transform().setPosition(wallCenter);
        addBox(wall, {0, 0, 0}, wallSize);
        wall.addComponent<nav::NavMeshObstacle>();

        engine::GameObject& rider = world.create("Rider");
        rider.transform().setPosition({0, 0, -6});
        agent = &rider.addComponent<NavMeshAgent>();
    }

    static void addBox(engine::GameObject& object, const Vector3& center, const Vector3& size) {
        auto& box = object.addComponent<navtest::GeometryBox>();
        box.center = center;
        box.size = size;
    }

    Vector3 position() const { return agent->transform().position(); }

    // Steps until the agent has arrived (or `seconds` have passed); false if it ever stood inside
    // the wall.
    bool walk(float seconds) {
        // The limit counts frames of a sixtieth of a second: walk(20) steps at most 1200 times.
        // The wall is tested after each one, so even a brief crossing is caught.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            world.step(1.0f / 60.0f);
            if (navtest::insideFootprint(position(), wallCenter, wallSize)) return false;
            // Being near enough is not arrival by itself: the agent may still be braking, or its
            // path may not be ready. Hence the checks on the path and on the speed as well.
            if (agent->hasPath() && !agent->pathPending() &&
                agent->remainingDistance() <= agent->stoppingDistance &&
                glm::length(agent->velocity()) < 0.05f)
                break;
        }
        // Running out of time also ends here, so true does not mean the agent arrived. Callers
        // have to check the position themselves.
        return true;
    }

    const Vector3 wallCenter{0, 1, 0};
    const Vector3 wallSize{12, 2, 1};
    // Googletest builds a new fixture object for each test, so no level, agent or mesh change
    // carries over between them.
    engine::testing::World world;
    nav::NavigationSystem* system = nullptr;
    NavMeshAgent* agent = nullptr;
};

TEST_F(AgentWorld, ReachesADestinationBehindTheObstacleWithoutEnteringIt) {
    // Straight across the wall from the start at z = -6, 12 m away. At a speed of 4 the direct
    // line would take 3 seconds, and the time check at the end demands more than that.
    const Vector3 goal{0, 0, 6};
    // No frame has been stepped yet, so the mesh and the agent must be ready as soon as they are
    // first asked.
    ASSERT_TRUE(agent->setDestination(goal));
    EXPECT_EQ(agent->destination(), goal);
    EXPECT_TRUE(walk(20)) << "entered the wall at " << position().x << ", " << position().z;
    EXPECT_LT(glm::length(position() - goal), 0.3f);
    // Arriving does not drop the path. walk() relies on this, as it accepts an arrival only while
    // hasPath() holds.
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->remainingDistance(), 0, 0.05f);
    // It walked round the wall, turning to face along its way.
    EXPECT_GT(world.time().time(), 12.0 / agent->speed);
}

TEST_F(AgentWorld, StopsAtItsStoppingDistance) {
    agent->stoppingDistance = 2;
    // Ten metres along +x on the agent's own side of the wall, so the route is straight and the
    // stopping distance is the only thing that holds it back.
    ASSERT_TRUE(agent->setDestination({10, 0, -6}));
    walk(10);
    // Measured from the transform and not from remainingDistance(), so the agent's own bookkeeping
    // cannot hide an error.
    const float left = glm::length(position() - Vector3(10, 0, -6));
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 2.6f);
    // Facing the way it went (+x).
    EXPECT_GT(agent->transform().forward().x, 0.9f);
}

TEST_F(AgentWorld, FieldEditsTakeEffectWhileWalking) {
    ASSERT_TRUE(agent->setDestination({10, 0, -6}));
    world.steps(60);
    EXPECT_GT(glm::length(agent->velocity()), 3.0f);
    // A plain field write with no setter call: the agent has to notice the new value while frames
    // are stepped.
    agent->speed = 1;
    world.steps(60);
    EXPECT_NEAR(glm::length(agent->velocity()), 1.0f, 0.05f);
    // Wider than the crowd was made for, and nonsense: the crowd is remade or the value clamped.
    agent->radius = 3;
    agent->acceleration = -5;
    world.steps(30);
    EXPECT_TRUE(agent->isOnNavMesh());
    agent->acceleration = 8;
    agent->speed = 4;
    // No new destination is given: the one set at the start has to survive the edits. The radius
    // is still 3 during this walk.
    EXPECT_TRUE(walk(10));
    EXPECT_LT(glm::length(position() - Vector3(10, 0, -6)), 0.3f);
}

TEST_F(AgentWorld, DisabledOrPausedAgentDoesNotMove) {
    ASSERT_TRUE(agent->setDestination({0, 0, 6}));
    world.steps(30);
    // If the agent were not moving already, the checks below that it stands still would prove
    // nothing.
    ASSERT_GT(glm::length(agent->velocity()), 0.1f);

    world.time().setTimeScale(0);
    Vector3 before = position();
    world.steps(60);
    // Exact equality on purpose: with time scaled to zero, sixty frames may not shift the agent at
    // all.
    EXPECT_EQ(position(), before);
    world.time().setTimeScale(1);

    agent->setEnabled(false);
    before = position();
    world.steps(120);
    EXPECT_EQ(position(), before);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
    EXPECT_FALSE(agent->setDestination({0, 0, 6}));
    // The rider is the only agent in this level, so zero shows that disabling took it out of the
    // system's count.
    EXPECT_EQ(system->agentCount(), 0u);

    // Enabled again it stands where it was until given somewhere to go.
    agent->setEnabled(true);
    world.steps(30);
    EXPECT_LT(glm::length(position() - before), 0.01f);
    EXPECT_TRUE(agent->setDestination({0, 0, 6}));
    EXPECT_TRUE(walk(20));
    EXPECT_LT(glm::length(position() - Vector3(0, 0, 6)), 0.3f);
}

TEST_F(AgentWorld, StoppedAgentHaltsAndGoesOnWhenReleased) {
    ASSERT_TRUE(agent->setDestination({0, 0, 6}));
    world.steps(30);
    agent->setIsStopped(true);
    // A second and a half to brake. The halting point is taken only afterwards, or the slowing
    // down would count as drift.
    world.steps(90);
    const Vector3 halted = position();
    world.steps(30);
    EXPECT_LT(glm::length(position() - halted), 0.01f);
    // Unlike disabling, stopping keeps the path, which is why the walk below needs no new
    // destination.
    EXPECT_TRUE(agent->hasPath());
    agent->setIsStopped(false);
    EXPECT_TRUE(walk(20));
    EXPECT_LT(glm::length(position() - Vector3(0, 0, 6)), 0.3f);
}

TEST_F(AgentWorld, UnreachableDestinationIsReportedNotCrashed) {
    // On the island: a path exists only to the floor's edge.
    ASSERT_TRUE(agent->setDestination({30, 0, 0}));
    // The destination was accepted although it cannot be reached, so walk() ends where the partial
    // path does, or when the time is up.
    walk(20);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // It waits at the floor's edge nearest the island.
    EXPECT_GT(position().x, 13.0f);
    // The floor ends at x = 15, and the agent has to wait inside that edge.
    EXPECT_LT(position().x, 15.0f);

    // Nowhere near the mesh, or not a place at all: refused, and the agent keeps what it had.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The first point is far off to the side, the second is above the level but much too high, and
    // the third is not a number, which compares false with everything and so can slip through a
    // simple range check.
    for (const Vector3& nowhere : {Vector3{200, 0, 200}, Vector3{0, 50, 0}, Vector3{nan, 0, 0}}) {
        EXPECT_FALSE(agent->setDestination(nowhere));
        EXPECT_EQ(agent->destination(), Vector3(30, 0, 0));
    }
    EXPECT_FALSE(agent->warp({200, 0, 200}));
}

TEST_F(AgentWorld, MovedByHandItCarriesOnFromThere) {
    ASSERT_TRUE(agent->setDestination({0, 0, 6}));
    world.steps(10);
    // Written straight to the transform, past the agent, and on the far side of the wall.
    agent->transform().setPosition({-10, 0, 10});
    world.step();
    // The agent must accept the new place and not be pulled back to the old one. The 0.2 leaves
    // room for a frame of walking, about 0.07 m at a speed of 4.
    EXPECT_LT(glm::length(position() - Vector3(-10, 0, 10)), 0.2f);
    EXPECT_TRUE(walk(20));
    EXPECT_LT(glm::length(position() - Vector3(0, 0, 6)), 0.3f);

    ASSERT_TRUE(agent->warp({8, 0, -8}));
    // Checked without a step in between: a warp takes effect at once.
    EXPECT_LT(glm::length(position() - Vector3(8, 0, -8)), 0.01f);
    agent->resetPath();
    EXPECT_FALSE(agent->hasPath());
    world.steps(30);
    EXPECT_LT(glm::length(position() - Vector3(8, 0, -8)), 0.01f);
}

TEST_F(AgentWorld, QueriesOnTheCurrentEngine) {
    // The point hangs 3 m above the floor, so a search distance of 4 reaches the mesh below it.
    const auto hit = nav::samplePosition({5, 3, 5}, 4);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->position.y, 0, 0.25f);
    const nav::NavMeshPath path = nav::calculatePath({0, 0, -6}, {0, 0, 6});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The straight line measures 12. Rounding the wall's end at x = 6 takes about 8.1 + 1 + 8.1 =
    // 17.3, so 13 separates the two clearly.
    EXPECT_GT(path.length(), 13.0f);

    // Switching the obstacle off opens the way straight through once the tiles it touched are built
    // again: off the main thread, with the old mesh in use meanwhile, in place by the next frame's end.
    world.scene().find("Level/Wall")->getComponent<nav::NavMeshObstacle>()->setEnabled(false);
    // No frame has run since the obstacle was switched off, so the detour is still the answer.
    EXPECT_GT(nav::calculatePath({0, 0, -6}, {0, 0, 6}).length(), 13.0f);
    world.steps(2);
    EXPECT_FALSE(nav::NavigationSystem::current()->rebuildPending());
    EXPECT_NEAR(nav::calculatePath({0, 0, -6}, {0, 0, 6}).length(), 12.0f, 0.1f);
    // Both counts matter: reused tiles show that the whole mesh was not made again, built ones
    // that the change was not skipped.
    const nav::NavBuildStats& stats = nav::NavigationSystem::current()->lastBuildStats();
    EXPECT_GT(stats.reused(), 0) << "only the tiles under the wall are built again";
    EXPECT_GT(stats.built, 0);
}

TEST_F(AgentWorld, ManyAgentsShareTheCrowd) {
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 80; ++i) {
        engine::GameObject& object = world.create("Walker" + std::to_string(i));
        // Ten columns and eight rows, with i / 10 dropping the remainder on purpose: i = 37 gives
        // column 7, row 3, so x = 5.5 and z = -8.4. The last row is at z = -3.6, still south of
        // the wall.
        object.transform().setPosition({-12.0f + (i % 10) * 2.5f, 0, -12.0f + (i / 10) * 1.2f});
        agents.push_back(&object.addComponent<NavMeshAgent>());
    }
    for (NavMeshAgent* a : agents)
        EXPECT_TRUE(a->setDestination({0, 0, 10}));
    // One second is not meant to bring them to the goal; it lets them press together, to see that
    // none is pushed off the mesh or into the wall.
    world.steps(60);
    for (NavMeshAgent* a : agents) {
        EXPECT_TRUE(a->isOnNavMesh());
        EXPECT_FALSE(navtest::insideFootprint(a->transform().position(), wallCenter, wallSize));
    }
    // The eighty walkers and the fixture's own rider.
    EXPECT_EQ(system->agentCount(), 81u);
}

TEST(NavScene, AgentFromASceneFileWalks) {
    engine::testing::World world;
    nav::registerNavTypes();
    engine::registerType<navtest::GeometryBox>("GeometryBox");
    nav::install(world.engine());
    std::string errors;
    ASSERT_TRUE(world.loadScene(R"({ "format": 1, "objects": [
        { "name": "Level", "components": [
            { "type": "NavMeshSurface", "agentRadius": 0.4, "cellSize": 0.2 },
            { "type": "GeometryBox", "center": [0, -0.5, 0], "size": [20, 1, 20] } ] },
        { "name": "Gorilla", "position": [-5, 0, 0], "components": [
            { "type": "NavMeshAgent", "speed": 6, "angularSpeed": 360, "stoppingDistance": 0.5 } ] } ] })",
                                &errors))
        << errors;
    auto* agent = world.scene().find("Gorilla")->getComponent<NavMeshAgent>();
    ASSERT_TRUE(agent);
    EXPECT_EQ(agent->speed, 6.0f);
    auto* system = nav::NavigationSystem::current();
    ASSERT_TRUE(system);
    EXPECT_EQ(system->navMesh().settings().agentRadius, 0.4f);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->setDestination({5, 0, 0}));
    // Stopping 0.5 short of a goal 10 m away leaves 9.5 m, about 1.6 seconds at a speed of 6. The
    // rest is spare time for turning, speeding up and braking.
    world.runFor(3);
    EXPECT_NEAR(glm::length(agent->transform().position() - Vector3(5, 0, 0)), 0.5f, 0.2f);
}

} // namespace

namespace {

// Returns a pointer into one static string that the next call overwrites, so use the text before
// calling again. The floor and the walker move together with x: 50 gives a floor from 45 to 55.
const char* floorScene(float x, float cellSize) {
    static std::string text;
    text = R"({ "format": 1, "objects": [ { "name": "Level", "components": [
        { "type": "NavMeshSurface", "cellSize": )" +
           std::to_string(cellSize) + R"( },
        { "type": "GeometryBox", "center": [)" +
           std::to_string(x) + R"(, -0.5, 0], "size": [10, 1, 10] } ] },
        { "name": "Walker", "position": [)" +
           std::to_string(x) + R"(, 0, 0], "components": [ { "type": "NavMeshAgent" } ] } ] })";
    return text.c_str();
}

class NavScenes : public ::testing::Test {
protected:
    void SetUp() override {
        nav::registerNavTypes();
        engine::registerType<navtest::GeometryBox>("GeometryBox");
        nav::install(world.engine());
    }
    // Looks the agent up anew on each call, because a pointer kept from an earlier scene may be
    // stale after another load. A scene with a Walker must be loaded first, as the result of
    // find() is not checked.
    NavMeshAgent* walker() { return world.scene().find("Walker")->getComponent<NavMeshAgent>(); }
    engine::testing::World world;
};

TEST_F(NavScenes, TheMeshFollowsTheLoadedScene) {
    ASSERT_TRUE(world.loadScene(floorScene(0, 0.3f)));
    EXPECT_TRUE(nav::samplePosition({0, 0, 0}, 1));
    ASSERT_TRUE(world.loadScene(floorScene(50, 0.3f), nullptr, "Other"));
    // The new floor starts at x = 45, so a hit near the origin could come only from the previous
    // scene's mesh.
    EXPECT_FALSE(nav::samplePosition({0, 0, 0}, 1));
    EXPECT_TRUE(nav::samplePosition({50, 0, 0}, 1));
    EXPECT_TRUE(walker()->isOnNavMesh());
    EXPECT_TRUE(walker()->setDestination({53, 0, 3}));

    // Back to the first level: built before, so it comes from the cache.
    ASSERT_TRUE(world.loadScene(floorScene(0, 0.3f)));
    EXPECT_TRUE(nav::NavigationSystem::current()->navMesh().lastBuildWasCached());
}

TEST_F(NavScenes, ASurfaceThatCannotBuildIsLoggedAndNothingWalks) {
    // The load succeeds even with a cell size of zero: the value is refused when the mesh is
    // built, and that shows in the log and not in the load's result.
    ASSERT_TRUE(world.loadScene(floorScene(0, 0)));
    EXPECT_TRUE(world.log().contains("Navigation mesh not built: navigation settings: cellSize"));
    EXPECT_FALSE(nav::samplePosition({0, 0, 0}, 1));
    EXPECT_FALSE(walker()->setDestination({3, 0, 3}));
    const Vector3 before = walker()->transform().position();
    world.steps(30);
    EXPECT_EQ(walker()->transform().position(), before);
}

} // namespace
