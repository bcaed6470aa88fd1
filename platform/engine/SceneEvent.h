#pragma once

#include "platform/engine/Codec.h"
#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// An event whose listeners are chosen in the scene file (a target object, the component type on it
// or the object itself, a method, one optional constant argument) plus listeners added in code.
// Raising calls the scene listeners in order, then the code listeners; a destroyed target is skipped.
//
//   "onClick": [ { "target": "Levels/Level_01", "component": "LevelManager",
//                  "method": "ActiveNextDialogue", "arg": 2 } ]
class SceneEvent {
public:
    struct Listener {
        Ref<Object> target; // a component, or the game object itself
        std::string targetPath;
        std::string componentType;
        std::string method;
        Value argument;
    };

    void invoke() const;
    void operator()() const { invoke(); }

    // Code listeners; the id removes it again.
    int addListener(std::function<void()> listener);
    void removeListener(int id);
    void removeAllListeners();

    const std::vector<Listener>& sceneListeners() const { return listeners_; }
    void addSceneListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    std::size_t listenerCount() const { return listeners_.size() + code_.size(); }

private:
    std::vector<Listener> listeners_;
    std::vector<std::pair<int, std::function<void()>>> code_;
    int nextId_ = 1;
};

template <> struct Codec<SceneEvent> {
    static std::string typeName() { return "SceneEvent"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, SceneEvent& v, ReadContext& c);
    static Json write(const SceneEvent& v, WriteContext& c);
};

} // namespace engine
