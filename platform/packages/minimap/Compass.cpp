/*
 * Converts the target's forward direction into a heading once per frame, keeping the last heading
 * while there is no target.
 */
#include "platform/packages/minimap/Compass.h"

#include <cmath>

namespace minimap {

void Compass::lateUpdate() {
    if (!target) return;
    const engine::Vector3 forward = target->forward();
    float degrees = std::atan2(forward.x, forward.z) * engine::math::radToDeg;
    // atan2 gives -180..180: facing -X yields -90, stored as 270.
    if (degrees < 0) degrees += 360.0f;
    heading_ = degrees;
}

void Compass::describe(engine::TypeBuilder<Compass>& t) {
    t.field("target", &Compass::target).method("SetTarget", &Compass::SetTarget);
}

} // namespace minimap
