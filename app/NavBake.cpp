/*
 * Builds navigation meshes offline by running each scene briefly in a headless engine and writing
 * the resulting tiles to a .nav file beside the scene. One engine serves all the scenes in turn. A
 * scene is loaded, stepped once and its rebuild finished before its tiles are read. A failed write
 * is counted and the loop goes on, whereas an unknown scene name ends the run at once.
 */
#include "app/NavBake.h"

#include "app/RegisterAll.h"
#include "app/StartUp.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

#ifdef HAVE_SUNDOWN_NAV
#include "platform/nav/NavBakeFile.h"
#include "platform/nav/NavigationSystem.h"
#endif

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

namespace app {

namespace {

// Only scenes that can have a navigation mesh are loaded; the others are left as they are.
bool mentionsSurface(const std::filesystem::path& file) {
    // A plain text search is enough to choose candidates and avoids parsing the scene. A file that
    // cannot be opened gives empty text and so counts as having no surface.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("\"NavMeshSurface\"") != std::string::npos;
}

} // namespace

int runBake(const RunOptions& options, const std::vector<std::string>& scenes) {
#ifndef HAVE_SUNDOWN_NAV
    (void)options;
    (void)scenes;
    std::cerr << "sundown: this build has no navigation to bake\n";
    return 2;
#else
    engine::Log::setQuiet(true);
    // Only errors are passed on, and they go to stderr, apart from the per-scene results on
    // stdout.
    int sink = engine::Log::addSink([](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) std::cerr << "sundown bake: " << e.message << '\n';
    });
    // Being declared before the engine, the guard outlives it, so errors raised during engine
    // shutdown are still reported.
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
    std::string error;
    if (!engine.scenes().loadBuildList(engine.settings().contentDir / "build.json", error)) {
        std::cerr << "sundown: " << error << '\n';
        return 2;
    }
    std::vector<std::string> names = scenes.empty() ? engine.scenes().buildList() : scenes;
    auto* navigation = engine.subsystem<nav::NavigationSystem>();
    const std::filesystem::path folder = engine.settings().contentDir / "scenes";
    int failures = 0;
    for (const std::string& name : names) {
        // Names are checked as they are reached, so scenes listed before an unknown one may
        // already have been baked.
        if (engine.scenes().buildIndexOf(name) < 0) {
            std::cerr << "sundown: no scene named '" << name << "' in the build list\n";
            return 2;
        }
        const std::filesystem::path bake = folder / (name + ".nav");
        if (!mentionsSurface(folder / (name + ".json"))) continue;
        // Built from the geometry alone: an old bake is not consulted.
        navigation->setBakeFolder({});
        const auto started = std::chrono::steady_clock::now();
        engine.scenes().loadScene(name);
        engine.step(1.0f / 60);
        // The tiles are read just below, so the rebuild has to be complete by this point.
        navigation->finishPendingRebuild();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        const auto& tiles = navigation->navMesh().tiles();
        // A surface with nothing to walk on is not a failure and leaves the exit code alone.
        if (!tiles) {
            std::cout << "scenes/" << name << ": no walkable geometry, nothing baked\n";
            continue;
        }
        if (!nav::NavBakeFile::write(bake, *tiles, error)) {
            std::cerr << "sundown: " << error << '\n';
            ++failures;
            continue;
        }
        // The size is rounded down to whole KB, so 1500 bytes shows as 1. The time covers loading,
        // the single step and the rebuild.
        std::cout << "scenes/" << name << ".nav: " << tiles->tiles.size() << " tiles, "
                  << std::filesystem::file_size(bake) / 1024 << " KB, built in " << static_cast<long>(ms)
                  << " ms\n";
    }
    return failures ? 2 : 0;
#endif
}

} // namespace app
