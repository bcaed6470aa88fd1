#pragma once

// For benchmarks that draw: the window as the game opens it, without vsync, sound or device input,
// with a few frames drawn so that its first-frame work is out of the figures.

#include "app/window/Window.h"
#include "platform/engine/Engine.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace bench {

inline std::unique_ptr<sundown::window::Window> openBenchWindow(engine::Engine& engine,
                                                                benchmark::State& state) {
    auto window = std::make_unique<sundown::window::Window>(engine);
    sundown::window::WindowOptions options;
    options.vsync = false;
    options.sound = false;
    options.deviceInput = false;
    std::string error;
    if (!window->open(options, error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    for (int i = 0; i < 3; ++i)
        window->frame(1.0f / 60.0f);
    return window;
}

} // namespace bench
