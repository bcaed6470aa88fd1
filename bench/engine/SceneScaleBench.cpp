// Costs that must not grow with the size of the scene: destroying one object, and finding the
// components of a type, each at 1,000 and 100,000 objects.

#include "platform/engine/Behaviour.h"
#include "platform/engine/testing/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

struct Ticker : Behaviour {
    float x = 0;
    void update() override { x += 0.016f; }
};
struct Rare : Behaviour {};

// `count` objects, each a root with one child and a ticking behaviour, and ten with a Rare.
struct Crowd {
    engine::testing::World world;
    explicit Crowd(long long count) {
        for (long long i = 0; i < count; ++i) {
            GameObject& g = world.create("o");
            g.addComponent<Ticker>();
            world.create("child", &g);
            if (i % (count / 10) == 0) g.addComponent<Rare>();
        }
        world.step();
    }
};

// Destroying one started object (with a child and a behaviour on the per-frame list), at once.
// Measured over batches of 1,000 made and started outside the clock.
void DestroyOneObject(benchmark::State& state) {
    Crowd crowd(state.range(0));
    constexpr int batch = 1000;
    std::vector<GameObject*> doomed;
    for (auto _ : state) {
        state.PauseTiming();
        doomed.clear();
        for (int i = 0; i < batch; ++i) {
            GameObject& g = crowd.world.create("doomed");
            g.addComponent<Ticker>();
            crowd.world.create("child", &g);
            doomed.push_back(&g);
        }
        crowd.world.step();
        state.ResumeTiming();
        for (GameObject* g : doomed)
            crowd.world.engine().destroyNow(*g);
    }
    state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(DestroyOneObject)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// Finding the ten components of a rare type among all the objects.
void FindObjectsOfRareType(benchmark::State& state) {
    Crowd crowd(state.range(0));
    for (auto _ : state) {
        auto found = crowd.world.engine().findObjectsOfType<Rare>();
        benchmark::DoNotOptimize(found.data());
    }
}
BENCHMARK(FindObjectsOfRareType)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
