#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

// An asynchronous scene load: progress runs 0…1 over a few frames; isDone when the scene is active.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // When false the load stops at 0.9 until it is set true again.
    bool allowSceneActivation = true;

private:
    friend class Engine;
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

// The build list (content/build.json) and scene switching. A load asked for during a frame takes
// effect at the start of the next frame.
class SceneManager {
public:
    // Reads { "scenes": ["SplashScene", …] }; the names are files content/scenes/<name>.json.
    bool loadBuildList(const std::filesystem::path& file, std::string& error);
    void setBuildList(std::vector<std::string> scenes) { buildList_ = std::move(scenes); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    int buildIndexOf(std::string_view name) const;

    // Logs an error and changes nothing for a name or index not in the build list.
    void loadScene(std::string_view name);
    void loadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    // Loads scene data given as text (tests, tools), under this name, next frame.
    void loadSceneFromText(std::string name, std::string text);

    Scene& activeScene() const;
    int activeSceneBuildIndex() const;

    struct Request {
        std::string name;
        int buildIndex = -1;
        std::optional<std::string> text;
        std::shared_ptr<AsyncOperation> operation;
    };
    // Frame loop use.
    std::optional<Request>& pending() { return pending_; }

private:
    friend class Engine;
    std::vector<std::string> buildList_;
    std::optional<Request> pending_;
    Scene* active_ = nullptr;
};

} // namespace engine
