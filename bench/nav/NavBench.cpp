// Navigation costs, each against a baseline measured in the same run:
// - building the mesh of a 200 x 200 m level with 200 box obstacles, against building the bare floor
//   (the per-cell work every build pays), and against fetching the same build from the cache;
// - one frame of a crowd of 50 walking agents, against the same engine frame without agents and
//   against the crowd standing still.

#include "platform/engine/testing/World.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/NavigationSystem.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using engine::Vector3;

void appendBox(nav::NavTriangles& out, const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    const int base = static_cast<int>(out.vertices.size());
    for (int i = 0; i < 8; ++i)
        out.vertices.push_back(center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
    static const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                     {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& face : faces)
        for (int k : face)
            out.indices.push_back(base + k);
}

// A 200 x 200 m floor and `obstacles` boxes of 1-6 m across and 2 m tall, scattered at random (the
// same every run).
nav::NavBuildInput level(int obstacles) {
    nav::NavBuildInput input;
    appendBox(input.walkable, {0, -0.5f, 0}, {200, 1, 200});
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-95, 95), size(1, 6);
    for (int i = 0; i < obstacles; ++i) {
        nav::NavTriangles box;
        appendBox(box, {place(random), 1, place(random)}, {size(random), 2, size(random)});
        input.obstacles.push_back(std::move(box));
    }
    return input;
}

void build(benchmark::State& state, const nav::NavBuildInput& input, nav::NavMeshCache* cache) {
    const nav::NavMeshBuildSettings settings;
    for (auto _ : state) {
        nav::NavMesh mesh;
        std::string error;
        if (!mesh.build(input, settings, cache, &error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(mesh.detourMesh());
    }
}

void BM_Baseline_BuildBareFloor(benchmark::State& state) {
    build(state, level(0), nullptr);
}
BENCHMARK(BM_Baseline_BuildBareFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildLevel200Obstacles(benchmark::State& state) {
    const nav::NavBuildInput input = level(200);
    build(state, input, nullptr);
    nav::NavMesh mesh;
    mesh.build(input, nav::NavMeshBuildSettings{});
    state.counters["tiles"] = mesh.tileCount();
    state.counters["polygons"] = mesh.polygonCount();
}
BENCHMARK(BM_BuildLevel200Obstacles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildLevel200ObstaclesCached(benchmark::State& state) {
    const nav::NavBuildInput input = level(200);
    nav::NavMeshCache cache;
    nav::NavMesh warm;
    warm.build(input, nav::NavMeshBuildSettings{}, &cache);
    build(state, input, &cache);
}
BENCHMARK(BM_BuildLevel200ObstaclesCached)->Unit(benchmark::kMillisecond)->UseRealTime();

// A world on the obstacle level with `count` objects, each with an agent when `agents` is set,
// walking back and forth between the level's far sides.
struct CrowdFixture {
    engine::testing::World world;
    nav::NavigationSystem* system = nullptr;
    std::vector<nav::NavMeshAgent*> agents;
    std::vector<engine::GameObject*> objects;
    std::vector<Vector3> goals;

    CrowdFixture(int count, bool withAgents) {
        nav::registerNavTypes();
        system = &nav::install(world.engine());
        std::string error;
        if (!system->build(level(200), nav::NavMeshBuildSettings{}, &error)) throw std::runtime_error(error);
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-80, 80);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = world.create("Rider" + std::to_string(i));
            const Vector3 start = system->samplePosition({place(random), 0, -85}, 10).value().position;
            object.transform().setPosition(start);
            objects.push_back(&object);
            goals.push_back(system->samplePosition({place(random), 0, 85}, 10).value().position);
            if (!withAgents) continue;
            auto& agent = object.addComponent<nav::NavMeshAgent>();
            agent.speed = 6;
            agents.push_back(&agent);
        }
        for (std::size_t i = 0; i < agents.size(); ++i)
            agents[i]->setDestination(goals[i]);
        // Let the paths be found and the crowd get going.
        world.steps(120);
    }

    // Sends agents that have arrived back the other way.
    void turnArrived() {
        for (std::size_t i = 0; i < agents.size(); ++i)
            if (!agents[i]->pathPending() && agents[i]->remainingDistance() < 1) {
                goals[i].z = -goals[i].z;
                agents[i]->setDestination(goals[i]);
            }
    }
};

void BM_Baseline_EngineFrame50Objects(benchmark::State& state) {
    CrowdFixture fixture(50, false);
    for (auto _ : state)
        fixture.world.step(1.0f / 60.0f);
}
BENCHMARK(BM_Baseline_EngineFrame50Objects)->Unit(benchmark::kMicrosecond);

// The crowd's fixed cost: the same 50 agents standing still.
void BM_Baseline_CrowdUpdate50IdleAgents(benchmark::State& state) {
    CrowdFixture fixture(50, true);
    for (nav::NavMeshAgent* agent : fixture.agents)
        agent->resetPath();
    fixture.world.steps(60);
    for (auto _ : state)
        fixture.system->updateAgents(1.0f / 60.0f);
}
BENCHMARK(BM_Baseline_CrowdUpdate50IdleAgents)->Unit(benchmark::kMicrosecond);

// The crowd's per-frame work alone: steering, avoidance, path upkeep and moving the transforms.
void BM_CrowdUpdate50Agents(benchmark::State& state) {
    CrowdFixture fixture(50, true);
    long long frame = 0;
    for (auto _ : state) {
        fixture.system->updateAgents(1.0f / 60.0f);
        if (++frame % 60 == 0) fixture.turnArrived();
    }
}
BENCHMARK(BM_CrowdUpdate50Agents)->Unit(benchmark::kMicrosecond);

void BM_EngineFrame50Agents(benchmark::State& state) {
    CrowdFixture fixture(50, true);
    long long frame = 0;
    for (auto _ : state) {
        fixture.world.step(1.0f / 60.0f);
        if (++frame % 60 == 0) fixture.turnArrived();
    }
}
BENCHMARK(BM_EngineFrame50Agents)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
