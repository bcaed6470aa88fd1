#pragma once

// For benchmarks of the whole game: an engine with every system of the game and its preferences in
// a folder of its own, and the log kept off the table with its errors counted.

#include "app/RegisterAll.h"
#include "app/StartUp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace bench {

struct GameRun {
    std::filesystem::path prefs;
    std::unique_ptr<engine::Engine> engine;

    explicit GameRun(const std::string& name) {
        prefs = std::filesystem::temp_directory_path() /
                ("sundown-bench-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(prefs);
        app::RunOptions options;
        options.headless = true;
        options.preferencesDir = prefs;
        engine = std::make_unique<engine::Engine>(app::settingsFor(options, false));
        app::installSystems(*engine, true);
    }
    ~GameRun() {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(prefs, ignored);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
};

// Errors logged since the count was last set to 0.
inline long long loggedErrors = 0;

// Registers the game's types and silences the log, counting its errors in loggedErrors.
inline void setUpGame() {
    app::registerAllTypes();
    engine::Log::addSink([](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) ++loggedErrors;
    });
    engine::Log::setQuiet(true);
}

// The main of a whole-game benchmark program.
inline int runGameBenchmarks(int argc, char** argv) {
    setUpGame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
