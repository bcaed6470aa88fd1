// The whole frame of the game: the gameplay scene loaded from content with one level active and
// run headless, one benchmark per level, against an empty scene with the same systems in the same
// run. Each benchmark also reports the split of its frame by the engine's own counters (see
// engine::FrameProfile), taken over extra frames after the timed ones so that the headline figure
// is read with the profiler off.

#include "app/StartUp.h"
#include "bench/GameRun.h"
#include "framework/PrefsHandler.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr float frameDelta = 1.0f / 60.0f;
// Frames played before timing: the scene's start, its first physics steps and the level's opening.
constexpr int warmUpFrames = 120;
// Frames profiled after timing, for the split.
constexpr int profiledFrames = 300;

void reportSplit(benchmark::State& state, engine::Engine& engine) {
    engine.profile().clear();
    engine.setProfiling(true);
    for (int i = 0; i < profiledFrames; ++i)
        engine.step(frameDelta);
    engine.setProfiling(false);
    const double frames = static_cast<double>(engine.profile().frames());
    state.counters["errors"] = static_cast<double>(bench::loggedErrors);
    for (const auto& share : engine.profile().shares())
        state.counters[share.group + "_us"] = share.seconds * 1e6 / frames;
}

void runFrames(benchmark::State& state, engine::Engine& engine) {
    bench::loggedErrors = 0;
    for (int i = 0; i < warmUpFrames; ++i)
        engine.step(frameDelta);
    for (auto _ : state)
        engine.step(frameDelta);
    reportSplit(state, engine);
}

void BM_EmptySceneFrame(benchmark::State& state) {
    bench::GameRun run("game");
    run.engine->createScene("Empty");
    runFrames(state, *run.engine);
}
BENCHMARK(BM_EmptySceneFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_LevelFrame(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    bench::GameRun run("game");
    app::RunOptions options;
    options.scene = "GamePlayScene";
    std::string scene;
    if (app::prepareStart(*run.engine, options, scene) != 0) {
        state.SkipWithError("the gameplay scene cannot be started");
        return;
    }
    PrefsHandler::GetInstance().CURRENT_LEVEL_NO(level);
    run.engine->scenes().loadScene(scene);
    runFrames(state, *run.engine);
    state.SetLabel("Level_" + std::string(level < 9 ? "0" : "") + std::to_string(level + 1));
}
BENCHMARK(BM_LevelFrame)->DenseRange(0, 9)->Iterations(600)->Unit(benchmark::kMicrosecond);

// The first load of the gameplay scene in a process: its first frame, with the share of each
// subsystem (navigation reads its baked tiles; physics builds the terrain's collision tree).
void BM_GameplaySceneFirstFrame(benchmark::State& state) {
    bench::loggedErrors = 0;
    std::vector<engine::FrameProfile::Share> sum;
    for (auto _ : state) {
        state.PauseTiming();
        bench::GameRun run("game");
        app::RunOptions options;
        options.scene = "GamePlayScene";
        std::string scene;
        if (app::prepareStart(*run.engine, options, scene) != 0) {
            state.SkipWithError("the gameplay scene cannot be started");
            return;
        }
        run.engine->scenes().loadScene(scene);
        run.engine->setProfiling(true);
        state.ResumeTiming();
        run.engine->step(frameDelta);
        state.PauseTiming();
        const auto shares = run.engine->profile().shares();
        if (sum.empty())
            sum = shares;
        else
            for (std::size_t i = 0; i < sum.size() && i < shares.size(); ++i)
                sum[i].seconds += shares[i].seconds;
        state.ResumeTiming();
    }
    state.counters["errors"] = static_cast<double>(bench::loggedErrors);
    for (const auto& share : sum)
        state.counters[share.group + "_ms"] = share.seconds * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameplaySceneFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runGameBenchmarks(argc, argv);
}
