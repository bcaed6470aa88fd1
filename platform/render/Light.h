#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace render {

enum class LightType { Directional, Point };

// A light. A directional light shines along its object's forward (+Z) everywhere; a point light
// shines from its object's position and fades out at `range`.
class Light final : public engine::Behaviour {
public:
    LightType type = LightType::Directional;
    engine::Color color = engine::Color::white();
    float intensity = 1;
    float range = 10;

    static void describe(engine::TypeBuilder<Light>& t);
};

} // namespace render
