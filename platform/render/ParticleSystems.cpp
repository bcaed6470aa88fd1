/*
 * Keeps the list of live particle systems and flattens it into billboards at each drawing phase.
 * record gathers them from every listed system, then copies them to the renderer's list if there
 * is a render system. install puts one instance on an engine, and current goes through it.
 */
#include "platform/render/ParticleSystems.h"

#include "platform/engine/Engine.h"
#include "platform/render/BillboardList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>

namespace render {

void ParticleSystems::add(ParticleSystem& system) {
    // The list holds bare pointers, so a system must be removed before it is destroyed; a second
    // entry would draw it twice.
    if (std::find(live_.begin(), live_.end(), &system) == live_.end()) live_.push_back(&system);
}

void ParticleSystems::remove(ParticleSystem& system) {
    live_.erase(std::remove(live_.begin(), live_.end(), &system), live_.end());
}

void ParticleSystems::record() {
    // Systems append, so without this the last frame's billboards would stay in the list.
    drawList_.clear();
    for (const ParticleSystem* system : live_)
        system->appendBillboards(drawList_);
    // The window draws them through the renderer's billboards.
    if (RenderSystem* render = RenderSystem::current()) {
        BillboardList& billboards = render->billboards();
        for (const ParticleBillboard& p : drawList_) {
            Billboard b;
            b.position = p.position;
            b.width = b.height = p.size;
            b.color = p.color;
            b.shape = BillboardShape::Soft;
            b.additive = p.additive;
            b.layer = p.layer;
            billboards.add(b);
        }
    }
}

ParticleSystems* ParticleSystems::current() {
    if (!engine::Engine::exists()) return nullptr;
    return &install(engine::Engine::current());
}

ParticleSystems& ParticleSystems::install(engine::Engine& engine) {
    if (auto* existing = engine.subsystem<ParticleSystems>()) return *existing;
    return engine.addSubsystem<ParticleSystems>();
}

} // namespace render
