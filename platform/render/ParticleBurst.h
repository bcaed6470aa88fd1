#pragma once

#include "platform/engine/Reflection.h"

namespace render {

// A number of particles emitted at once, `time` seconds into each cycle of a particle system.
struct ParticleBurst {
    float time = 0;
    int count = 10;

    static void describe(engine::TypeBuilder<ParticleBurst>& t) {
        t.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count);
    }
};

} // namespace render
