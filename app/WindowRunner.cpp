#include "app/WindowRunner.h"

#include "app/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputTimeline.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"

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
    engine::EngineSettings settings;
    if (!options.contentDir.empty()) settings.contentDir = options.contentDir;
    settings.preferencesDir =
        options.preferencesDir.empty() ? engine::Preferences::defaultFolder() : options.preferencesDir;
    settings.opensAddresses = true;

    registerAllTypes();
    engine::Engine engine(settings);

    std::string error;
    if (!engine.scenes().loadBuildList(settings.contentDir / "build.json", error)) {
        std::cerr << "sundown: " << error << '\n';
        return 2;
    }
    std::string scene = options.scene;
    if (scene.empty()) {
        if (engine.scenes().sceneCountInBuildSettings() == 0) {
            std::cerr << "sundown: the build list is empty\n";
            return 2;
        }
        scene = engine.scenes().buildList().front();
    }
    if (engine.scenes().buildIndexOf(scene) < 0) {
        std::cerr << "sundown: no scene named '" << scene << "' in the build list\n";
        return 2;
    }
    auto data = engine::SceneLoader::read(engine.assets(), scene, error);
    if (data) data = engine::SceneLoader::validate(std::move(data), engine.assets(), error);
    if (!data) {
        std::cerr << "sundown: scene '" << scene << "' failed validation:\n" << error << '\n';
        return 3;
    }

    sundown::window::WindowOptions windowOptions;
    // Screenshots are taken as fast as the frames can be drawn, at a steady 1/60 s a frame.
    const bool screenshot = !options.screenshot.empty();
    windowOptions.vsync = !screenshot;
    windowOptions.sound = !screenshot;
    if (!options.inputFile.empty()) {
        auto timeline = engine::InputTimeline::load(options.inputFile, error);
        if (!timeline) {
            std::cerr << "sundown: " << error << '\n';
            return 2;
        }
        engine.input().setSource(std::move(timeline));
        windowOptions.deviceInput = false;
    }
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
