// The shared world at 1280 × 720 under the software renderer (SDL's offscreen driver and Mesa), as
// the player sees it from the south end of the main street: the terrain, the whole town, the
// railway, the canyon and the desert props, and 30 riders with 30 horses in the street. Against a
// baseline measured in the same run: a frame of the same sky, sun and camera with nothing else.
//
// Counters per frame: frame_ms (the whole frame, drawing finished), engine_ms (the game's step),
// render_lists_ms (the renderer's own CPU work: gathering, culling, sorting, building the lists),
// engine_share_ms (the two together: what the engine adds to a frame), draw_calls (shadow map
// included), shadow_draw_calls, triangles, drawn and culled renderers.

#include "app/window/Window.h"
#include "bench/BenchWindow.h"
#include "platform/anim/RegisterAnimTypes.h"
#include "platform/engine/testing/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RegisterPhysicsTypes.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"
#include "platform/terrain/RegisterTerrainTypes.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using nlohmann::json;

json environment() {
    return {{"skyZenithColor", {0.19, 0.22, 0.46, 1}},
            {"skyHorizonColor", {1.0, 0.56, 0.32, 1}},
            {"fogColor", {0.94, 0.58, 0.40, 1}},
            {"fogStart", 80},
            {"fogEnd", 700},
            {"shadowDistance", 110}};
}

// The scene: sky, sun and the player's camera behind the start of the street; with `world`, the
// shared world and 30 riders beside 30 horses up the street.
std::string sceneText(bool world) {
    json objects = json::array();
    objects.push_back(
        {{"name", "Sun"},
         {"rotation", {16, 70, 0}},
         {"components", {{{"type", "Light"}, {"color", {1.0, 0.72, 0.46, 1}}, {"intensity", 1.6}}}}});
    objects.push_back({{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 3, -62}},
                       {"rotation", {8, 0, 0}},
                       {"components", {{{"type", "Camera"}, {"farClipPlane", 900}}}}});
    if (world) {
        objects.push_back({{"template", "SundownWorld"}, {"name", "World"}});
        const char* riders[] = {"CowboyModel", "RangerModel", "BanditModel"};
        const char* horses[] = {"BayHorseModel", "GreyHorseModel", "BlackHorseModel", "PalominoHorseModel"};
        for (int i = 0; i < 30; ++i) {
            const double x = (i % 2 ? 4.0 : -4.0) + (i % 3) * 0.8;
            const double z = -50.0 + 3.5 * i;
            objects.push_back(
                {{"template", riders[i % 3]}, {"position", {x + 1.5, 0, z}}, {"rotation", {0, 20 * i, 0}}});
            objects.push_back({{"template", horses[i % 4]},
                               {"position", {x - 1.5, 0, z + 1}},
                               {"rotation", {0, 35 * i, 0}}});
        }
    }
    return json{{"format", 1}, {"environment", environment()}, {"objects", objects}}.dump();
}

struct Stage {
    explicit Stage(bool world) {
        render::registerRenderTypes();
        terrain::registerTerrainTypes();
        anim::registerAnimTypes();
        physics::registerPhysicsTypes();
        render::install(this->world.engine());
        physics::install(this->world.engine());
        std::string errors;
        loaded = this->world.loadScene(sceneText(world), &errors, "WorldBench");
        error = errors;
    }

    bool open(benchmark::State& state) {
        if (!loaded) {
            state.SkipWithError(error.c_str());
            return false;
        }
        window = bench::openBenchWindow(world.engine(), state);
        return window != nullptr;
    }

    engine::testing::World world;
    bool loaded = false;
    std::string error;
    std::unique_ptr<sundown::window::Window> window;
};

void runFrames(benchmark::State& state, Stage& stage) {
    double frameSeconds = 0, engineSeconds = 0, listSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.window->frame(1.0f / 60.0f);
        // The software renderer works behind the swap; the frame is done when the pixels are.
        stage.window->finishDrawing();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engineSeconds += stage.window->lastFrameTiming().engine;
        listSeconds += stage.window->renderStats().prepareSeconds;
    }
    const double frames = static_cast<double>(state.iterations());
    const auto& stats = stage.window->renderStats();
    state.counters["frame_ms"] = 1000.0 * frameSeconds / frames;
    state.counters["engine_ms"] = 1000.0 * engineSeconds / frames;
    state.counters["render_lists_ms"] = 1000.0 * listSeconds / frames;
    state.counters["engine_share_ms"] = 1000.0 * (engineSeconds + listSeconds) / frames;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shadow_draw_calls"] = stats.shadowDrawCalls;
    state.counters["triangles"] = static_cast<double>(stats.triangles);
    state.counters["drawn"] = stats.objects;
    state.counters["culled"] = stats.culled;
    state.counters["far_billboards"] = stats.billboardProps;
}

void BM_Baseline_SkyAndSunOnly(benchmark::State& state) {
    Stage stage(false);
    if (!stage.open(state)) return;
    runFrames(state, stage);
}
BENCHMARK(BM_Baseline_SkyAndSunOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TownStreetWithWorldAnd30RidersAndHorses(benchmark::State& state) {
    Stage stage(true);
    if (!stage.open(state)) return;
    runFrames(state, stage);
}
BENCHMARK(BM_TownStreetWithWorldAnd30RidersAndHorses)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // No display needed: SDL's offscreen driver with Mesa's software OpenGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
