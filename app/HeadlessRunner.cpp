/*
 * Runs the game for a set number of fixed-length frames and prints each log entry with the frame
 * it came from. Setup goes in order: log sink, types, engine, systems, then the checks in
 * prepareStart, whose non-zero code is returned before any scene is loaded.
 */
#include "app/HeadlessRunner.h"

#include "app/RegisterAll.h"
#include "app/StartUp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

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
    // NaN is not below or equal to 0, so the finite test is what catches it; infinity would give a
    // frame delta of 0.
    if (options.fps <= 0 || !std::isfinite(options.fps)) {
        std::cerr << "sundown: --fps must be above 0\n";
        return 2;
    }
    engine::Log::setQuiet(true);
    long long frame = 0;
    int sink = engine::Log::addSink([&frame](const engine::LogEntry& e) {
        std::cout << "[" << frame << "] " << levelPrefix(e.level) << e.message << '\n';
    });
    // Removes the sink on every return. It is declared after frame, which the sink refers to, and
    // before engine, so entries logged while the engine is torn down are still printed.
    struct SinkGuard {
        int id;
        ~SinkGuard() {
            engine::Log::removeSink(id);
            engine::Log::setQuiet(false);
        }
    } guard{sink};

    registerAllTypes();
    engine::Engine engine(settingsFor(options, false));
    installSystems(engine, true);
    std::string scene;
    if (int failed = prepareStart(engine, options, scene)) return failed;

    engine.scenes().loadScene(scene);
    const float delta = static_cast<float>(1.0 / options.fps);
    // An explicit frame count wins over seconds. With neither, 5 s at 60 fps gives 300 frames; 2.5
    // s at 30 fps gives 75.
    long long frames =
        options.frames ? *options.frames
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
