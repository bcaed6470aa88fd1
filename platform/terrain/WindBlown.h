#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace terrain {

// Something the wind rolls over the ground (tumbleweeds): it travels along `wind` (metres a second,
// on the ground plane), keeps its middle (the object's origin) `radius` above the terrain under it
// with a little hop, and turns about that middle as it rolls.
// After `travel` metres it shrinks away and starts again, grown back, from where it first stood.
class WindBlown final : public engine::Behaviour {
public:
    engine::Vector3 wind{2.5f, 0, 0.8f};
    float travel = 60;
    float radius = 0.4f;
    float hop = 0.25f;

    void start() override;
    void update() override;
    // Metres rolled since the last start.
    float rolled() const { return rolled_; }

    static void describe(engine::TypeBuilder<WindBlown>& t) {
        t.field("wind", &WindBlown::wind)
            .field("travel", &WindBlown::travel)
            .field("radius", &WindBlown::radius)
            .field("hop", &WindBlown::hop);
    }

private:
    engine::Vector3 origin_{0};
    engine::Vector3 scale_{1};
    float rolled_ = 0;
};

} // namespace terrain
