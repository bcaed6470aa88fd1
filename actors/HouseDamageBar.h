#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

// Shows a house's damage on the house itself: the bar over its door (`fill` is scaled along x to
// the damage bar's fraction), smoke rising as it is damaged and flames once it is more than half
// gone. Reads the houseDamage on the same object.
class HouseDamageBar : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> fill;
    engine::Ref<render::ParticleSystem> smoke;
    engine::Ref<render::ParticleSystem> fire;
    float maxSmokeRate = 30;
    float maxFireRate = 45;

    void lateUpdate() override;

    static void describe(engine::TypeBuilder<HouseDamageBar>& t) {
        t.field("fill", &HouseDamageBar::fill)
            .field("smoke", &HouseDamageBar::smoke)
            .field("fire", &HouseDamageBar::fire)
            .field("maxSmokeRate", &HouseDamageBar::maxSmokeRate)
            .field("maxFireRate", &HouseDamageBar::maxFireRate);
    }
};
