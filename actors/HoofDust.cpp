/*
 * Derives ground speed from the change in position between frames and turns it into a particle
 * emission rate.
 */
#include "actors/HoofDust.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

#include <algorithm>

void HoofDust::describe(engine::TypeBuilder<HoofDust>& t) {
    t.field("dust", &HoofDust::dust)
        .field("minSpeed", &HoofDust::minSpeed)
        .field("fullRateSpeed", &HoofDust::fullRateSpeed)
        .field("maxRate", &HoofDust::maxRate);
}

void HoofDust::start() {
    if (!dust) dust = gameObject().getComponent<render::ParticleSystem>();
}

void HoofDust::lateUpdate() {
    const float dt = engine::Engine::current().time().deltaTime();
    engine::Vector3 here = transform().position();
    engine::Vector3 moved = here - last_;
    // Height is dropped so that jumping or falling raises no dust.
    moved.y = 0;
    last_ = here;
    // The first frame has no earlier position to compare with, and a zero frame time would divide
    // by zero.
    if (!placed_ || dt <= 0) {
        placed_ = true;
        return;
    }
    if (!dust) return;
    const float speed = glm::length(moved) / dt;
    float rate = 0;
    if (speed >= minSpeed) {
        // With the defaults, speed 6 gives (6 - 3) / 6 = 0.5 and a rate of 22.5. The floor avoids
        // dividing by zero when both speeds are equal.
        const float span = std::max(1e-3f, fullRateSpeed - minSpeed);
        rate = maxRate * std::min(1.0f, (speed - minSpeed) / span);
    }
    dust->rateOverTime = rate;
}
