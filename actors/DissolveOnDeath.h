#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialCodec.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <vector>

// Dissolves a dead body and then removes it. `waitBeforeStart` seconds after the death the body's
// parts take the `disolveMaterial` (each keeping its own colour and texture) and are cut away in
// `SmoothingFactor` steps of `wait` seconds, "_SliceAmount" rising by `SliceVal` a step, until
// `DesolveTime` has run out; then the object's behaviours go and the object is removed 0.1 s later.
// The countdown is single-precision, as authored: with the defaults (5 s in 50 steps) the remaining
// time is still a hair above 0 after the 50th step, so a 51st step runs with a slice of about 1.02.
class DissolveOnDeath : public engine::Behaviour {
public:
    std::vector<engine::Ref<render::Renderer>> bodyparts;
    std::shared_ptr<render::Material> disolveMaterial;
    float waitBeforeStart = 3;
    float DesolveTime = 5;
    float SmoothingFactor = 50;
    float SliceVal = 0;
    float wait = 0;

    void DisolveOnDeath();
    // How many dissolve steps have run (for tests and the inspector).
    int steps() const { return steps_; }

    void start() override;

    static void describe(engine::TypeBuilder<DissolveOnDeath>& t);

private:
    engine::Routine dissolve();
    bool started_ = false;
    int steps_ = 0;
};
