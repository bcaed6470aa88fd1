/*
 * Holds the start-up steps shared by the headless and window runs. settingsFor turns the options
 * into engine settings before the engine exists, and prepareStart then uses that engine to settle
 * and check the starting scene. Failures are printed to stderr and returned as exit codes, so a
 * caller only has to pass a non-zero result on.
 */
#include "app/StartUp.h"

#include "platform/engine/InputTimeline.h"
#include "platform/engine/SceneLoader.h"

#include <iostream>

namespace app {

engine::EngineSettings settingsFor(const RunOptions& options, bool opensAddresses) {
    engine::EngineSettings settings;
    // An empty option leaves the content folder that EngineSettings already holds.
    if (!options.contentDir.empty()) settings.contentDir = options.contentDir;
    settings.preferencesDir =
        options.preferencesDir.empty() ? engine::Preferences::defaultFolder() : options.preferencesDir;
    settings.opensAddresses = opensAddresses;
    return settings;
}

int prepareStart(engine::Engine& engine, const RunOptions& options, std::string& scene) {
    std::string error;
    if (!engine.scenes().loadBuildList(engine.settings().contentDir / "build.json", error)) {
        std::cerr << "sundown: " << error << '\n';
        return 2;
    }
    scene = options.scene;
    if (scene.empty()) {
        // front() on an empty list is undefined, so the empty case is reported first.
        if (engine.scenes().sceneCountInBuildSettings() == 0) {
            std::cerr << "sundown: the build list is empty\n";
            return 2;
        }
        scene = engine.scenes().buildList().front();
    }
    // A scene outside the build list is refused even if its file exists.
    if (engine.scenes().buildIndexOf(scene) < 0) {
        std::cerr << "sundown: no scene named '" << scene << "' in the build list\n";
        return 2;
    }
    // Checked up front so a broken scene is a failed run, not a log line. A file that cannot be read
    // is unreadable content; one that reads but is not a valid scene fails validation.
    auto text = engine::SceneLoader::readText(engine.assets(), scene, error);
    if (!text) {
        std::cerr << "sundown: scene '" << scene << "' cannot be read: " << error << '\n';
        return 2;
    }
    auto data = engine::SceneLoader::parse(*text, engine::SceneLoader::fileOf(scene), error);
    // Validation takes over the parsed data and hands it back only when it passes, so one test
    // below covers both a parse error and a failed validation.
    if (data) data = engine::SceneLoader::validate(std::move(data), engine.assets(), error);
    if (!data) {
        std::cerr << "sundown: scene '" << scene << "' failed validation:\n" << error << '\n';
        return 3;
    }
    // Loaded last, so a bad scene is reported before a bad timeline. The engine's input takes
    // ownership of the timeline.
    if (!options.inputFile.empty()) {
        auto timeline = engine::InputTimeline::load(options.inputFile, error);
        if (!timeline) {
            std::cerr << "sundown: " << error << '\n';
            return 2;
        }
        engine.input().setSource(std::move(timeline));
    }
    return 0;
}

} // namespace app
