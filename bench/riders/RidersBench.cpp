// Thirty mounted outlaws around the player in the first level of the gameplay scene, with their
// lock sensors, their shooting and their animation: the whole frame while they chase the player on
// the navigation mesh, against the same frame with the same outlaws standing still, in one run.

#include "actors/HorseEnemyController.h"
#include "app/StartUp.h"
#include "bench/GameRun.h"
#include "framework/GameConstants.h"
#include "framework/PrefsHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneManager.h"
#include "platform/packages/horse/HorseAIFollower.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

constexpr float frameDelta = 1.0f / 60.0f;
constexpr int outlaws = 30;
// The level's opening, then the outlaws' first seconds: sensing the player, their first shots.
constexpr int warmUpFrames = 420;

// Loads level 0, puts thirty outlaws on a ring 18–30 m around the player and, when `chase` is set,
// sends them riding at the player.
bool startLevel(bench::GameRun& run, bool chase) {
    app::RunOptions options;
    options.scene = "GamePlayScene";
    std::string scene;
    if (app::prepareStart(*run.engine, options, scene) != 0) return false;
    PrefsHandler::GetInstance().CURRENT_LEVEL_NO(0);
    run.engine->scenes().loadScene(scene);
    for (int i = 0; i < 130; ++i)
        run.engine->step(frameDelta);
    engine::GameObject* player = GameConstants::CURRENT_PLAYER.get();
    engine::GameObject* original = engine::SceneLoader::templateObject("MountedOutlaw");
    if (!player || !original) return false;
    const engine::Vector3 centre = player->transform().position();
    for (int i = 0; i < outlaws; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / outlaws;
        const float radius = 18.0f + static_cast<float>(i % 4) * 4.0f;
        const engine::Vector3 at =
            centre + engine::Vector3(std::sin(angle) * radius, 0, std::cos(angle) * radius);
        engine::GameObject& outlaw =
            engine::SceneLoader::clone(*original, run.engine->scenes().activeScene(), nullptr);
        outlaw.transform().setPosition(at);
        if (!chase) continue;
        engine::GameObject* horse =
            outlaw.transform().find("Horse") ? &outlaw.transform().find("Horse")->gameObject() : nullptr;
        if (!horse) return false;
        if (auto* follower = horse->getComponent<horse::HorseAIFollower>())
            follower->target = &player->transform();
        if (auto* controller = horse->getComponent<HorseEnemyController>()) controller->StartRunning();
    }
    return true;
}

void runOutlaws(benchmark::State& state, bool chase) {
    bench::GameRun run("riders");
    bench::loggedErrors = 0;
    if (!startLevel(run, chase)) {
        state.SkipWithError("the level or the outlaws cannot be set up");
        return;
    }
    for (int i = 0; i < warmUpFrames; ++i)
        run.engine->step(frameDelta);
    for (auto _ : state)
        run.engine->step(frameDelta);
    state.counters["errors"] = static_cast<double>(bench::loggedErrors);
}

void BM_OutlawsStandingStill(benchmark::State& state) {
    runOutlaws(state, false);
}
BENCHMARK(BM_OutlawsStandingStill)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_OutlawsChasingThePlayer(benchmark::State& state) {
    runOutlaws(state, true);
}
BENCHMARK(BM_OutlawsChasingThePlayer)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return bench::runGameBenchmarks(argc, argv);
}
