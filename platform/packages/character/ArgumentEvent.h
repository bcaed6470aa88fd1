#pragma once

#include "platform/engine/SceneEvent.h"

#include <functional>
#include <utility>
#include <vector>

namespace character {

// An event that carries one object when raised (the object that died, the component that was hit).
// Its scene listeners are written exactly as a scene event's; a listener that gives no constant
// argument and names a method taking an object receives the raised object. Code listeners receive
// it as well.
//
//   "onDead": [ { "target": "Levels/Level_01", "component": "LevelManager",
//                 "method": "InvokeLevelComplete" },
//               { "target": "./Rider", "component": "HorseEnemyHealthHandler",
//                 "method": "OnEnemyDead" } ]
class ArgumentEvent {
public:
    engine::SceneEvent sceneListeners;

    int addListener(std::function<void(engine::Object*)> listener);
    void removeListener(int id);
    std::size_t listenerCount() const { return sceneListeners.listenerCount() + code_.size(); }

    void invoke(engine::Object* argument) const;

private:
    std::vector<std::pair<int, std::function<void(engine::Object*)>>> code_;
    int nextId_ = 1;
};

} // namespace character

namespace engine {
template <> struct Codec<character::ArgumentEvent> {
    static std::string typeName() { return "SceneEvent"; }
    static void check(const Json& j, CheckContext& c);
    static void read(const Json& j, character::ArgumentEvent& v, ReadContext& c) {
        Codec<SceneEvent>::read(j, v.sceneListeners, c);
    }
    static Json write(const character::ArgumentEvent& v, WriteContext& c) {
        return Codec<SceneEvent>::write(v.sceneListeners, c);
    }
};
} // namespace engine
