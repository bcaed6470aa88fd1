#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace horse {

// The rider's control of the horse: while enabled, "Vertical" gallops forward or back and
// "Horizontal" turns. Disabled while the horse follows by itself.
class HorseManualInput : public engine::Behaviour {
public:
    float gallopSpeed = 9.0f;
    float reverseSpeed = 2.5f;
    // Degrees per second at full input.
    float turnSpeed = 120.0f;

    void update() override;

    static void describe(engine::TypeBuilder<HorseManualInput>& t);
};

} // namespace horse
