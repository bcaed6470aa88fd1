#pragma once

#include "platform/engine/Math.h"

namespace render {

// One camera-facing square to draw for a live particle: centre in world space, side length,
// colour with alpha, and whether it adds light (fire, flashes) or covers (smoke, dust).
struct ParticleBillboard {
    engine::Vector3 position{0, 0, 0};
    float size = 1;
    engine::Color color;
    bool additive = false;
    // The layer of the system's object: only cameras showing it draw the particle.
    int layer = 0;
};

} // namespace render
