// Drawing costs in the window under the software renderer (SDL's offscreen driver and Mesa), each
// against a baseline measured in the same run:
// - a frame of 2,000 mesh renderers and a 50-element canvas, against a frame of an empty scene (the
//   clear, ImGui and the swap every frame pays);
// - the engine's own step for that scene without drawing, so its share of the frame shows.
// Counters give the engine's and the drawing's milliseconds per frame and the engine's share.

#include "app/window/Window.h"
#include "bench/BenchWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RegisterRenderTypes.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterUiTypes.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

struct Stage {
    Stage() {
        ui::registerUiTypes();
        render::registerRenderTypes();
        render::install(world.engine());
        ui::install(world.engine());
        auto& camera = world.create("Main Camera");
        camera.setTag("MainCamera");
        camera.transform().setPosition({0, 25, -60});
        camera.transform().setEulerAngles({25, 0, 0});
        camera.addComponent<render::Camera>();
        auto& sun = world.create("Sun");
        sun.transform().setEulerAngles({50, 30, 0});
        sun.addComponent<render::Light>();
        for (int i = 0; i < 4; ++i) {
            auto& lamp = world.create("Lamp");
            lamp.transform().setPosition({-30.0f + 20.0f * static_cast<float>(i), 3, 0});
            auto& light = lamp.addComponent<render::Light>();
            light.type = render::LightType::Point;
            light.range = 15;
            light.color = {1, 0.7f, 0.4f, 1};
        }
    }

    // 2,000 renderers on a 50 × 40 grid, all five primitive shapes, a few materials shared.
    void addRenderers() {
        for (int i = 0; i < 2000; ++i) {
            auto& object = world.create("Prop");
            object.transform().setPosition({-49.0f + 2.0f * static_cast<float>(i % 50), 0.5f,
                                            -10.0f + 2.0f * static_cast<float>(i / 50)});
            auto& renderer = object.addComponent<render::MeshRenderer>();
            renderer.mesh = static_cast<render::PrimitiveMesh>(i % 5);
            renderer.material().setMainColor({0.3f + 0.1f * static_cast<float>(i % 7), 0.4f, 0.3f, 1});
        }
    }

    // A gameplay screen of 50 elements: texts, images, bars, buttons and a slider.
    void addCanvas() {
        auto& canvas = world.create("Canvas");
        canvas.addComponent<ui::Canvas>();
        for (int i = 0; i < 50; ++i) {
            auto& element = world.create("Element", &canvas);
            auto& rect = element.addComponent<ui::ElementRect>();
            rect.pivot = {0, 0};
            rect.place(
                {0, 0},
                {20.0f + 125.0f * static_cast<float>(i % 10), 20.0f + 130.0f * static_cast<float>(i / 10)},
                {110, 60});
            switch (i % 5) {
            case 0:
                element.addComponent<ui::Text>().text = "Outlaws left: 12";
                break;
            case 1:
                element.addComponent<ui::Image>().color = {0.2f, 0.2f, 0.2f, 0.8f};
                break;
            case 2:
                element.addComponent<ui::Image>().setFillAmount(0.6f);
                break;
            case 3:
                element.addComponent<ui::Button>();
                break;
            case 4:
                element.addComponent<ui::Slider>().setValue(0.4f);
                break;
            }
        }
    }

    bool open(benchmark::State& state) {
        window = bench::openBenchWindow(world.engine(), state);
        return window != nullptr;
    }

    engine::testing::World world;
    std::unique_ptr<sundown::window::Window> window;
};

void runFrames(benchmark::State& state, Stage& stage) {
    double engineSeconds = 0, drawSeconds = 0, totalSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        stage.window->frame(1.0f / 60.0f);
        // The software renderer works behind the swap; the frame is done when the pixels are.
        stage.window->finishDrawing();
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double engine = stage.window->lastFrameTiming().engine;
        engineSeconds += engine;
        drawSeconds += total - engine;
        totalSeconds += total;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engine_ms"] = 1000.0 * engineSeconds / frames;
    state.counters["draw_ms"] = 1000.0 * drawSeconds / frames;
    state.counters["engine_share_%"] = totalSeconds > 0 ? 100.0 * engineSeconds / totalSeconds : 0;
}

void BM_Baseline_EmptySceneFrame(benchmark::State& state) {
    Stage stage;
    if (!stage.open(state)) return;
    runFrames(state, stage);
}
BENCHMARK(BM_Baseline_EmptySceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Frame2000RenderersAnd50CanvasElements(benchmark::State& state) {
    Stage stage;
    stage.addRenderers();
    stage.addCanvas();
    if (!stage.open(state)) return;
    runFrames(state, stage);
    state.counters["renderers"] = 2000;
}
BENCHMARK(BM_Frame2000RenderersAnd50CanvasElements)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EngineStepOnly2000RenderersAnd50CanvasElements(benchmark::State& state) {
    Stage stage;
    stage.addRenderers();
    stage.addCanvas();
    for (auto _ : state)
        stage.world.step(1.0f / 60.0f);
}
BENCHMARK(BM_EngineStepOnly2000RenderersAnd50CanvasElements)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
