/*
 * Ages a puff frame by frame, sets its scale from that age, and destroys its object once the
 * lifetime is used up.
 */
#include "fpweapons/SmokePuff.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SmokePuff::onEnable() {
    age_ = 0;
    transform().setLocalScale(engine::Vector3(startScale));
}

void SmokePuff::update() {
    const float dt = engine::time().deltaTime();
    age_ += dt;
    // A lifetime of 0 or less counts as over, which also avoids dividing by zero.
    const float k = lifetime > 0 ? age_ / lifetime : 1;
    if (k >= 1) {
        engine::destroy(&gameObject());
        return;
    }
    // Growth ends at k = 0.75; with the defaults, k = 0.375 gives 0.05 + 0.25 × 0.5 = 0.175.
    const float grow = startScale + (endScale - startScale) * std::min(1.0f, k / 0.75f);
    const float fade = k > 0.75f ? 1 - (k - 0.75f) / 0.25f : 1;
    transform().setLocalScale(engine::Vector3(grow * fade));
    transform().translate(drift * dt, true);
}
