/*
 * Takes hits for a practice target, tips it over when its health runs out and later raises it with
 * full health. down_ stays set until it stands again, so hits in between are ignored.
 */
#include "fpweapons/rangetarget.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void rangetarget::awake() {
    standing_ = transform().localRotation();
}

void rangetarget::tilt(float angle) {
    // Starts from the pose saved in awake each time, so rounding errors do not add up.
    transform().setLocalRotation(standing_ * engine::math::euler(-angle, 0, 0));
}

void rangetarget::Damage(float damage) {
    if (down_) return;
    health -= damage;
    if (mySource && hitSound) mySource->playOneShot(hitSound);
    if (health <= 0) startRoutine(fall());
}

engine::Routine rangetarget::fall() {
    down_ = true;
    ++timesDowned;
    if (mySource && fallSound) mySource->playOneShot(fallSound);
    // Falls with a little bounce at the end, lies, and stands up slower than it fell.
    for (float t = 0; t < fallTime; t += engine::time().deltaTime()) {
        const float k = t / fallTime;
        // Squaring makes the fall speed up: halfway through, only a quarter of the angle is
        // reached.
        tilt(fallAngle * k * k);
        co_await engine::NextFrame{};
    }
    // The loop ends without a step at exactly fallTime, so the full angle is set here.
    tilt(fallAngle);
    co_await engine::WaitForSeconds{resetAfter};
    const float rise = fallTime * 2;
    for (float t = 0; t < rise; t += engine::time().deltaTime()) {
        tilt(fallAngle * (1 - t / rise));
        co_await engine::NextFrame{};
    }
    tilt(0);
    health = maxHealth;
    down_ = false;
}
