#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

// A short-lived puff (muzzle smoke, impact dust, a blast ball): from the moment it wakes it drifts
// along `drift`, grows from `startScale` to `endScale` over `lifetime` seconds, then shrinks away in
// the last quarter and destroys itself.
class SmokePuff : public engine::Behaviour {
public:
    float lifetime = 0.8f;
    float startScale = 0.05f;
    float endScale = 0.3f;
    engine::Vector3 drift{0, 0.4f, 0};

    void onEnable() override;
    void update() override;

    static void describe(engine::TypeBuilder<SmokePuff>& t) {
        t.field("lifetime", &SmokePuff::lifetime)
            .field("startScale", &SmokePuff::startScale)
            .field("endScale", &SmokePuff::endScale)
            .field("drift", &SmokePuff::drift);
    }

private:
    float age_ = 0;
};
