/*
 * Keeps the player's heading in yaw, adding mouse movement each frame and, on a ladder, drawing it
 * back towards the ladder's facing.
 */
#include "fpweapons/playerrotate.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace {
// The signed difference a − b folded into (−180, 180].
float angleDelta(float a, float b) {
    // A yaw of 350 against a facing of 10 gives 340, folded to -20, the short way round.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
} // namespace

void playerrotate::start() {
    yaw = transform().localEulerAngles().y;
}

void playerrotate::update() {
    const float dt = engine::time().deltaTime();
    if (respondstoInput) yaw += engine::input().getAxis("Mouse X") * sensitivityX;
    if (climbing && (ladderforward.x != 0 || ladderforward.z != 0)) {
        // x comes first because yaw 0 looks along +z: (1, 0, 0) gives 90 degrees.
        const float facing = std::atan2(ladderforward.x, ladderforward.z) * 57.2957795f;
        float off = angleDelta(yaw, facing);
        off = std::clamp(off, -climbLookLimit, climbLookLimit);
        off = engine::math::moveTowards(off, 0.0f, climbTurnSpeed * dt * 0.25f);
        yaw = facing + off;
    }
    yaw = std::fmod(yaw, 360.0f);
    transform().setLocalEulerAngles({0, yaw, 0});
}
