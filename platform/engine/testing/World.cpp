/*
 * Runs an engine for a test: the constructor and restart each build one from the options, load the
 * build list and open an empty scene. The preference folder is chosen once, in the constructor, so
 * an engine made by restart uses the same one. Without persistentPreferences that path stays
 * empty.
 */
#include "platform/engine/testing/World.h"

#include "platform/engine/SceneLoader.h"

namespace engine::testing {

World::World(WorldOptions options) : options_(std::move(options)) {
    Log::setQuiet(true);
    if (options_.persistentPreferences) {
        if (options_.preferencesDir.empty()) {
            temp_ = std::make_unique<TempDir>();
            preferencesDir_ = temp_->path() / "prefs";
        } else {
            preferencesDir_ = options_.preferencesDir;
        }
    }
    EngineSettings settings;
    settings.contentDir = options_.contentDir;
    settings.preferencesDir = preferencesDir_;
    engine_ = std::make_unique<Engine>(settings);
    std::string error;
    engine_->scenes().loadBuildList(options_.contentDir / "build.json", error);
    engine_->createScene("Test");
}

World::~World() {
    // The engine goes first, so anything it logs while closing is still under quiet mode.
    engine_.reset();
    Log::setQuiet(false);
}

GameObject& World::create(std::string name, GameObject* parent) {
    return scene().createObject(std::move(name), parent);
}

bool World::loadScene(std::string_view text, std::string* errors, std::string name) {
    std::string error;
    auto data = SceneLoader::parse(std::string(text), name, error);
    // The active scene is replaced only after parsing and validation both succeed, so a refused
    // text leaves it alone.
    if (data) data = SceneLoader::validate(std::move(data), engine_->assets(), error);
    if (!data) {
        if (errors) *errors = error;
        return false;
    }
    SceneLoader::replaceActive(*engine_, *data, -1);
    return true;
}

void World::steps(int frames, float delta) {
    for (int i = 0; i < frames; ++i)
        engine_->step(delta);
}

void World::runFor(float seconds, float delta) {
    // The small slack absorbs rounding: ten steps that add up to 0.9999999 count as 1 second
    // instead of causing an eleventh. The delta must move unscaledTime forward, or the loop does
    // not end.
    double until = engine_->time().unscaledTime() + seconds - 1e-6;
    while (engine_->time().unscaledTime() < until)
        engine_->step(delta);
}

void World::restart() {
    // The old engine is destroyed before the new one is made, so the two never hold the preference
    // folder together.
    engine_.reset();
    EngineSettings settings;
    settings.contentDir = options_.contentDir;
    settings.preferencesDir = preferencesDir_;
    engine_ = std::make_unique<Engine>(settings);
    std::string error;
    engine_->scenes().loadBuildList(options_.contentDir / "build.json", error);
    engine_->createScene("Test");
}

} // namespace engine::testing
