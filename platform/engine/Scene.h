#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A set of game objects loaded together. Owns its objects; roots keep their order.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return loaded_; }

    // A new object, active, at the root or under `parent` (which must be in this scene). It is
    // activated (awake, onEnable) at once when it and its parent chain are active and the scene is
    // loaded.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // The root objects in order.
    const std::vector<GameObject*>& rootObjects() const;
    std::size_t objectCount() const { return objects_.size(); }
    // By slash-separated path from the root ("Canvas/PausePanel"), or null.
    GameObject* find(std::string_view path) const;
    // Every object, parents before children, in hierarchy order.
    std::vector<GameObject*> allObjects() const;

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    friend class SceneLoader;
    void adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> release(GameObject& object);
    void addRoot(GameObject& object, std::size_t index = static_cast<std::size_t>(-1));
    void removeRoot(GameObject& object);
    // Closes the gaps removed roots leave (they are closed in batches, so removing is O(1)).
    void compactRoots() const;

    std::string name_;
    int buildIndex_ = -1;
    bool loaded_ = false;
    // Owned objects in no particular order: each knows its slot, so one leaves in O(1).
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Roots in order, with null where a root was removed since the last compaction.
    mutable std::vector<GameObject*> roots_;
    mutable std::size_t rootGaps_ = 0;
};

} // namespace engine
