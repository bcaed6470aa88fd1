#include "app/HeadlessRunner.h"

#include "app/RegisterAll.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InputTimeline.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneLoader.h"

#include <cmath>
#include <iostream>

namespace app {

namespace {

const char* levelPrefix(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Warning:
        return "[warning] ";
    case engine::LogLevel::Error:
        return "[error] ";
    default:
        return "";
    }
}

} // namespace

int runHeadless(const RunOptions& options) {
    if (options.fps <= 0 || !std::isfinite(options.fps)) {
        std::cerr << "sundown: --fps must be above 0\n";
        return 2;
    }
    engine::Log::setQuiet(true);
    long long frame = 0;
    int sink = engine::Log::addSink([&frame](const engine::LogEntry& e) {
        std::cout << "[" << frame << "] " << levelPrefix(e.level) << e.message << '\n';
    });
    struct SinkGuard {
        int id;
        ~SinkGuard() {
            engine::Log::removeSink(id);
            engine::Log::setQuiet(false);
        }
    } guard{sink};

    engine::EngineSettings settings;
    if (!options.contentDir.empty()) settings.contentDir = options.contentDir;
    settings.preferencesDir =
        options.preferencesDir.empty() ? engine::Preferences::defaultFolder() : options.preferencesDir;
    settings.opensAddresses = false;

    registerAllTypes();
    engine::Engine engine(settings);
    installSystems(engine, true);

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
    // Checked up front so a broken scene is a failed run, not a log line.
    auto data = engine::SceneLoader::read(engine.assets(), scene, error);
    if (data) data = engine::SceneLoader::validate(std::move(data), engine.assets(), error);
    if (!data) {
        std::cerr << "sundown: scene '" << scene << "' failed validation:\n" << error << '\n';
        return 3;
    }
    if (!options.inputFile.empty()) {
        auto timeline = engine::InputTimeline::load(options.inputFile, error);
        if (!timeline) {
            std::cerr << "sundown: " << error << '\n';
            return 2;
        }
        engine.input().setSource(std::move(timeline));
    }

    engine.scenes().loadScene(scene);
    const float delta = static_cast<float>(1.0 / options.fps);
    long long frames = options.frames ? *options.frames
                                      : static_cast<long long>(std::llround(options.seconds.value_or(5.0) * options.fps));
    for (frame = 0; frame < frames; ++frame) {
        engine.step(delta);
        if (engine.application().quitRequested()) break;
    }
    std::cout << "ran " << frame << " frames (" << engine.time().unscaledTime() << " s) of '"
              << engine.activeScene().name() << "'\n";
    return 0;
}

} // namespace app
