/*
 * Plays a scene with no window at a fixed time step and prints each log message with the frame it
 * came from. Options are checked first, then types are registered, the engine is built, its
 * systems are installed and prepareStart checks the scene before the loop begins. Frame time comes
 * from the fps option and not from a clock, so the run goes as fast as the machine allows.
 */
#include "app/HeadlessRunner.h"

#include "app/RandomInput.h"
#include "app/RegisterAll.h"
#include "app/StartUp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <algorithm>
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
    // The command line checks these too; runs started from code get the same answer.
    if (!std::isfinite(options.fps) || options.fps < lowestFps || options.fps > highestFps) {
        std::cerr << "sundown: --fps must be a number from 1 to 1000\n";
        return 2;
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (options.seconds && !(*options.seconds > 0 && *options.seconds <= maximumSeconds)) {
        std::cerr << "sundown: --seconds must be a number above 0 and up to 100000\n";
        return 2;
    }
    if (options.frames && (*options.frames < 1 || *options.frames > maximumFrames)) {
        std::cerr << "sundown: --frames must be a whole number from 1 to 10000000\n";
        return 2;
    }
    engine::Log::setQuiet(true);
    long long frame = 0;
    // The sink holds a reference to `frame`, so messages logged before the loop carry [0] and
    // later ones the current index.
    int sink = engine::Log::addSink([&frame](const engine::LogEntry& e) {
        std::cout << "[" << frame << "] " << levelPrefix(e.level) << e.message << '\n';
    });
    // Restores the log on every return path. It is declared before the engine and so destroyed
    // after it, which means messages logged while the engine shuts down are still printed.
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
    // Set after prepareStart, so random play takes the place of any timeline installed there.
    if (options.randomInputSeed)
        engine.input().setSource(std::make_unique<RandomInput>(engine, *options.randomInputSeed));

    engine.scenes().loadScene(scene);
    engine.setProfiling(options.profile);
    const float delta = static_cast<float>(1.0 / options.fps);
    // A run of a few milliseconds still plays one frame.
    long long frames = options.frames
                           ? *options.frames
                           : std::max(1LL, std::llround(options.seconds.value_or(5.0) * options.fps));
    for (frame = 0; frame < frames; ++frame) {
        engine.step(delta);
        if (engine.application().quitRequested()) break;
    }
    std::cout << "ran " << frame << " frames (" << engine.time().unscaledTime() << " s) of '"
              << engine.activeScene().name() << "'\n";
    if (options.profile) engine.profile().print(std::cout);
    return 0;
}

} // namespace app
