#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/SceneEvent.h"

#include <functional>
#include <utility>
#include <vector>

namespace ui {

// The event a slider or scroll bar raises when its value changes. Scene listeners are called with
// the constant argument the scene file gives them; code listeners receive the new value.
class ValueChangedEvent {
public:
    engine::SceneEvent sceneListeners;

    int addListener(std::function<void(float)> listener);
    void removeListener(int id);
    void removeAllListeners();
    std::size_t listenerCount() const { return sceneListeners.listenerCount() + code_.size(); }

    void invoke(float value) const;

private:
    std::vector<std::pair<int, std::function<void(float)>>> code_;
    int nextId_ = 1;
};

} // namespace ui

namespace engine {
// Written in scene files exactly as a scene event: a list of listeners.
template <> struct Codec<ui::ValueChangedEvent> {
    static std::string typeName() { return "SceneEvent"; }
    static void check(const Json& j, CheckContext& c) { Codec<SceneEvent>::check(j, c); }
    static void read(const Json& j, ui::ValueChangedEvent& v, ReadContext& c) {
        Codec<SceneEvent>::read(j, v.sceneListeners, c);
    }
    static Json write(const ui::ValueChangedEvent& v, WriteContext& c) {
        return Codec<SceneEvent>::write(v.sceneListeners, c);
    }
};
} // namespace engine
