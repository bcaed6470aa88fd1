#include "app/WindowRunner.h"

#include "app/RegisterAll.h"
#include "app/StartUp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#ifdef HAVE_SUNDOWN_WINDOW
#include "app/window/Window.h"
#endif

#include <iostream>

namespace app {

#ifndef HAVE_SUNDOWN_WINDOW

bool hasWindow() {
    return false;
}

int runWindow(const RunOptions&) {
    std::cerr << "sundown: this build has no window; run with --headless\n";
    return 4;
}

#else

bool hasWindow() {
    return true;
}

int runWindow(const RunOptions& options) {
    if (options.seconds) {
        std::cerr << "sundown: --seconds is for headless runs; the window takes --frames\n";
        return 2;
    }
    registerAllTypes();
    engine::Engine engine(settingsFor(options, true));
    std::string scene;
    if (int failed = prepareStart(engine, options, scene)) return failed;

    std::string error;
    sundown::window::WindowOptions windowOptions;
    // Screenshots are taken as fast as the frames can be drawn, at a steady 1/60 s a frame.
    const bool screenshot = !options.screenshot.empty();
    windowOptions.vsync = !screenshot;
    windowOptions.sound = !screenshot;
    // A scripted timeline replaces the devices.
    if (engine.input().source()) windowOptions.deviceInput = false;
    installSystems(engine, false);
    // The window brings the device backend for sound unless the systems above already did.
    sundown::window::Window window(engine);
    if (!window.open(windowOptions, error)) {
        std::cerr << "sundown: " << error << "\n(no display? try --headless, or SDL_VIDEODRIVER=offscreen)\n";
        return 4;
    }

    engine.scenes().loadScene(scene);
    sundown::window::RunOptions run;
    run.frames = options.frames ? static_cast<int>(*options.frames) : (screenshot ? 60 : 0);
    run.fixedDelta = screenshot;
    run.screenshot = options.screenshot;
    return window.run(run);
}

#endif

} // namespace app
