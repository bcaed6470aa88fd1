// What the gameplay screen costs a headless frame: the game's own gameplay scene on a timed level
// with its canvas (the in-play interface with the running timer, the objective typing itself out,
// and every result, pause and rating panel authored in it, with the gameplay manager on it),
// against the same scene with the canvas switched off, in the same run.

#include "app/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/testing/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The gameplay scene's text, with its canvas on or off.
std::string gameplayScene(engine::testing::World& world, bool withCanvas) {
    std::string error;
    auto text = world.engine().assets().readText("scenes/GamePlayScene.json", error);
    if (!text) return {};
    if (withCanvas) return *text;
    engine::Json scene = engine::Json::parse(*text);
    // Switched off rather than taken out, so every reference into it (the levels', the cutscenes',
    // the conversations') still resolves.
    for (engine::Json& object : scene["objects"])
        if (object.value("name", "") == "Canvas") object["active"] = false;
    return scene.dump();
}

// `tapping`: the pointer goes down and up on alternate frames, in open ground, so every frame asks
// the canvas what is under the pointer (a full layout), as a frame of a player's touch does.
void GameplayFrame(benchmark::State& state, bool withCanvas, bool tapping = false) {
    engine::Log::setQuiet(true);
    app::registerAllTypes();
    engine::testing::World world;
    app::installSystems(world.engine(), true);
    // Level 3 runs against the clock.
    world.preferences().setInt("CurrentLevelNo", 2);
    world.preferences().setInt("TutorialLevelPlayed", 1);
    std::string errors;
    if (!world.loadScene(gameplayScene(world, withCanvas), &errors, "GamePlayScene")) {
        state.SkipWithError(errors.c_str());
        return;
    }
    // Past the start: the level is on, the timer ticks, the objective is typing.
    world.steps(60);
    world.input().setPointer({640, 420});
    bool down = false;
    for (auto _ : state) {
        if (tapping) world.input().setMouseButton(0, down = !down);
        world.step(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations());
    engine::Log::setQuiet(false);
}

void GameplayFrameWithCanvas(benchmark::State& state) {
    GameplayFrame(state, true);
}
void GameplayFrameBaselineWithoutCanvas(benchmark::State& state) {
    GameplayFrame(state, false);
}
void GameplayTapFrameWithCanvas(benchmark::State& state) {
    GameplayFrame(state, true, true);
}
void GameplayTapFrameBaselineWithoutCanvas(benchmark::State& state) {
    GameplayFrame(state, false, true);
}

} // namespace

BENCHMARK(GameplayFrameBaselineWithoutCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayFrameWithCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayTapFrameBaselineWithoutCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameplayTapFrameWithCanvas)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
