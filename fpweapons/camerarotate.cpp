/*
 * Keeps mouse pitch and recoil apart, so the kick fades without moving the player's own aim.
 */
#include "fpweapons/camerarotate.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

#include <algorithm>

void camerarotate::dorecoil(float recoil) {
    // A recoil of 5 in a 0.02 s frame adds 2 degrees.
    rotationY += recoil * engine::time().deltaTime() * 20;
}

void camerarotate::update() {
    const float dt = engine::time().deltaTime();
    if (respondstoInput) pitch += engine::input().getAxis("Mouse Y") * sensitivityY;
    pitch = std::clamp(pitch, minimumY, maximumY);
    rotationY = engine::math::lerp(rotationY, 0.0f, returnSpeed * dt);
    // A kick may pass the upper limit by 10 degrees: pitch 75 plus 20 gives 85.
    const float total = std::clamp(pitch + rotationY, minimumY, maximumY + 10);
    transform().setLocalEulerAngles({-total, 0, 0});
}
