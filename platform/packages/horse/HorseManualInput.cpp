/*
 * Reads both axes each frame, turns the horse about the Y axis and then moves it along its forward
 * direction.
 */
#include "platform/packages/horse/HorseManualInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

namespace horse {

void HorseManualInput::update() {
    const engine::Input& in = engine::input();
    const float forward = std::clamp(in.getAxis("Vertical"), -1.0f, 1.0f);
    const float turn = std::clamp(in.getAxis("Horizontal"), -1.0f, 1.0f);
    const float dt = engine::time().deltaTime();
    engine::Transform& t = transform();
    // Turning comes first, so the move below already follows the new heading.
    if (turn != 0) t.rotate(engine::Vector3(0, turn * turnSpeed * dt, 0), true);
    if (forward != 0) {
        // The sign of `forward` supplies the direction: half input backwards moves at 0.5 * 2.5 =
        // 1.25 units per second.
        const float speed = forward > 0 ? gallopSpeed : reverseSpeed;
        t.setPosition(t.position() + t.forward() * (forward * speed * dt));
    }
}

void HorseManualInput::describe(engine::TypeBuilder<HorseManualInput>& t) {
    t.field("gallopSpeed", &HorseManualInput::gallopSpeed)
        .field("reverseSpeed", &HorseManualInput::reverseSpeed)
        .field("turnSpeed", &HorseManualInput::turnSpeed);
}

} // namespace horse
