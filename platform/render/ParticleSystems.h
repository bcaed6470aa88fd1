#pragma once

#include "platform/engine/Subsystem.h"
#include "platform/render/ParticleBillboard.h"

#include <vector>

namespace engine {
class Engine;
}

namespace render {

class ParticleSystem;

// The live particle systems of an engine and, after each frame's drawing phase, the billboards they
// show: they go to the renderer's billboard list for the window, and the list is kept here, headless
// runs included, so tests can see what would be drawn.
class ParticleSystems final : public engine::Subsystem {
public:
    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);
    const std::vector<ParticleSystem*>& live() const { return live_; }

    // The billboards recorded in the last drawing phase.
    const std::vector<ParticleBillboard>& drawList() const { return drawList_; }
    // Collects the drawing list now (the drawing phase does this every frame).
    void record();

    void draw() override { record(); }

    // The current engine's particle systems, installed on first use; null without an engine.
    static ParticleSystems* current();
    static ParticleSystems& install(engine::Engine& engine);

private:
    std::vector<ParticleSystem*> live_;
    std::vector<ParticleBillboard> drawList_;
};

} // namespace render
