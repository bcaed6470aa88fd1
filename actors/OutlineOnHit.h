#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/render/Renderer.h"

#include <vector>

// Flashes a bright rim on a body that is hit: `waitBeforeStart` after the hit, "_RimColor" on the
// shared materials of `bodyparts` turns near-white, one part a frame, for `GlowDuration` seconds;
// 0.2 s later it goes back to black. Hits during a flash are ignored. The colour is written to the
// shared materials, so every body that wears them flashes along.
class OutlineOnHit : public engine::Behaviour {
public:
    std::vector<engine::Ref<render::Renderer>> bodyparts;
    float waitBeforeStart = 0.1f;
    float GlowDuration = 0.1f;
    float GlowTime = 0;
    bool ShowingOutline = false;

    void ShowOutLine();

    static void describe(engine::TypeBuilder<OutlineOnHit>& t);

private:
    engine::Routine flash();
    void setRim(engine::Color color);
};
