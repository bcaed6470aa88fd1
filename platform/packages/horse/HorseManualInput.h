#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace horse {

// The rider's control of the horse: while enabled, "Vertical" asks the animal on the same object to
// go forward (trot, canter) or back, "Horizontal" reins it left and right, and "Sprint" held
// gallops. Disabled while the horse follows by itself or nobody rides it.
class HorseManualInput : public engine::Behaviour {
public:
    std::string forwardInput = "Vertical";
    std::string turnInput = "Horizontal";
    std::string sprintInput = "Sprint";

    void update() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<HorseManualInput>& t);
};

} // namespace horse
