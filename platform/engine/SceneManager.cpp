/*
 * Keeps the list of loadable scenes and turns load calls into a request held in one pending slot;
 * no scene is created or swapped here. Requests by name or index are checked against the build
 * list, so it must be loaded before they can succeed. The last accepted request replaces one still
 * in the slot, while a refused one leaves it alone.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/JsonFile.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

#include <nlohmann/json.hpp>

namespace engine {

bool SceneManager::loadBuildList(const std::filesystem::path& file, std::string& error) {
    // A build list names a few scenes; anything near these limits is not one.
    auto parsed = JsonFile::load(file, error, JsonLimits{1024u * 1024u, 8});
    if (!parsed) return false;
    const nlohmann::json& j = *parsed;
    // The order of the tests matters: operator[] on a const json requires the key to exist.
    if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
        error = file.string() + ": expected { \"scenes\": [ names… ] }";
        return false;
    }
    std::vector<std::string> list;
    for (const auto& s : j["scenes"]) {
        if (!s.is_string() || s.get<std::string>().empty()) {
            error = file.string() + ": every scene is a name";
            return false;
        }
        list.push_back(s.get<std::string>());
    }
    // Replaced only once every entry has passed, so a failed load keeps the previous list.
    buildList_ = std::move(list);
    return true;
}

// The first match wins: with "Menu", "Level" in the list, "Level" gives 1 and an unlisted name
// gives -1.
int SceneManager::buildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

void SceneManager::loadScene(std::string_view name) {
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::logError("Scene '" + std::string(name) +
                      "' couldn't be loaded because it is not in the build list");
        return;
    }
    pending_ = Request{std::string(name), index, std::nullopt, nullptr};
}

void SceneManager::loadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::logError("Scene with build index " + std::to_string(buildIndex) +
                      " couldn't be loaded: the build list has " + std::to_string(buildList_.size()) +
                      " scenes");
        return;
    }
    pending_ = Request{buildList_[static_cast<std::size_t>(buildIndex)], buildIndex, std::nullopt, nullptr};
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    int index = buildIndexOf(name);
    if (index < 0) {
        Log::logError("Scene '" + std::string(name) +
                      "' couldn't be loaded because it is not in the build list");
        // A refused load returns an already finished operation, so a caller polling it does not
        // wait forever; done does not imply loaded.
        op->progress_ = 1;
        op->done_ = true;
        return op;
    }
    pending_ = Request{std::string(name), index, std::nullopt, op};
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        // Called only for its error log: the index has just failed the same range check, so
        // nothing is queued.
        loadScene(buildIndex);
        auto op = std::make_shared<AsyncOperation>();
        op->progress_ = 1;
        op->done_ = true;
        return op;
    }
    return loadSceneAsync(buildList_[static_cast<std::size_t>(buildIndex)]);
}

// Bypasses the build list, hence index -1; the text is not parsed here, so this call reports no
// errors in it.
void SceneManager::loadSceneFromText(std::string name, std::string text) {
    pending_ = Request{std::move(name), -1, std::move(text), nullptr};
}

// Requires an active scene, unlike activeSceneBuildIndex, which gives -1 without one.
Scene& SceneManager::activeScene() const {
    return *active_;
}

int SceneManager::activeSceneBuildIndex() const {
    return active_ ? active_->buildIndex() : -1;
}

} // namespace engine
