#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace minimap {

// A marker for its object on the minimap. The marker is shown exactly while the component is enabled
// and its object active; the map draws it at the object's position.
class MiniMapMarker : public engine::Behaviour {
public:
    std::string icon = "Enemy";
    engine::Color color = engine::Color::red();
    float size = 1.0f;

    bool isShown() const { return isActiveAndEnabled(); }

    static void describe(engine::TypeBuilder<MiniMapMarker>& t);
};

} // namespace minimap
