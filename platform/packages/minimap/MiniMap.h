#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <vector>

namespace minimap {

class MiniMapMarker;

// The minimap: a top-down view centred on its target object. Each frame (after the characters have
// moved) it moves its own object `height` above the target and, with `rotateWithTarget`, turns with
// the target's heading.
class MiniMap : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    float height = 60.0f;
    // World units from the centre to the edge of the map.
    float radius = 80.0f;
    bool rotateWithTarget = true;

    void SetTarget(engine::GameObject* newTarget) { target = newTarget; }
    engine::GameObject* GetTarget() const { return target.get(); }

    // Where a world position falls on the map, -1..1 on each axis from the centre (beyond 1: off the
    // edge). The map's up is the target's heading when it turns with it.
    engine::Vector2 mapPosition(const engine::Vector3& world) const;
    // The markers shown now (enabled, on active objects) in any loaded scene.
    static std::vector<MiniMapMarker*> shownMarkers();

    void lateUpdate() override;

    static void describe(engine::TypeBuilder<MiniMap>& t);

private:
    float heading_ = 0;
};

} // namespace minimap
