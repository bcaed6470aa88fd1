#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/render/ParticleSystem.h"

// Dust kicked up under a running animal: the `dust` system (on this object, by default) emits
// nothing below `minSpeed` and up to `maxRate` particles a second from `fullRateSpeed` on, by how
// fast this object moves over the ground.
class HoofDust : public engine::Behaviour {
public:
    engine::Ref<render::ParticleSystem> dust;
    float minSpeed = 3;
    float fullRateSpeed = 9;
    float maxRate = 45;

    void start() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<HoofDust>& t);

private:
    engine::Vector3 last_{0, 0, 0};
    bool placed_ = false;
};
