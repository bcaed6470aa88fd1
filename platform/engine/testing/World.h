#pragma once

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::testing {

// A private temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct WorldOptions {
    // Keep preferences in a file (in a temporary folder unless a folder is given).
    bool persistentPreferences = false;
    std::filesystem::path preferencesDir;
    std::filesystem::path contentDir = Assets::defaultContentDir();
};

// A current engine with an empty active scene, for tests: build objects in code or from an inline
// scene, step frames with a chosen delta, set input, and read the captured log and opened addresses.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->activeScene(); }
    Input& input() { return engine_->input(); }
    Time& time() { return engine_->time(); }
    Preferences& preferences() { return engine_->preferences(); }
    LogCapture& log() { return log_; }
    const std::vector<std::string>& openedURLs() { return engine_->application().openedURLs(); }
    const std::filesystem::path& preferencesDir() const { return preferencesDir_; }

    // A new active object in the active scene (activated at once).
    GameObject& create(std::string name, GameObject* parent = nullptr);
    template <class T> T& createWith(std::string name) { return create(std::move(name)).addComponent<T>(); }

    // Replaces the active scene with one read from scene-file text, at once (as if it had been loaded
    // at the start of a frame). False, with the validation errors in `errors`, if it was refused.
    bool loadScene(std::string_view text, std::string* errors = nullptr, std::string name = "TestScene");

    // Runs frames of `delta` real seconds.
    void step(float delta = 1.0f / 60.0f) { engine_->step(delta); }
    void steps(int frames, float delta = 1.0f / 60.0f);
    // Runs frames until at least `seconds` of real time have passed.
    void runFor(float seconds, float delta = 1.0f / 60.0f);

    // Closes this engine and opens a new one on the same preference folder (a restart).
    void restart();

private:
    WorldOptions options_;
    std::unique_ptr<TempDir> temp_;
    std::filesystem::path preferencesDir_;
    LogCapture log_;
    std::unique_ptr<Engine> engine_;
};

} // namespace engine::testing
