#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace terrain {

// Sets its object on the ground when it wakes: its world height becomes the terrain's height under
// it plus `offset`; with `alignToSlope` it also leans with the ground (rocks, fallen things). For
// props scattered over uneven ground, so they need no hand-placed heights. No terrain, no change.
class SnapToTerrain final : public engine::Behaviour {
public:
    float offset = 0;
    bool alignToSlope = false;

    void awake() override;

    static void describe(engine::TypeBuilder<SnapToTerrain>& t) {
        t.field("offset", &SnapToTerrain::offset).field("alignToSlope", &SnapToTerrain::alignToSlope);
    }
};

} // namespace terrain
