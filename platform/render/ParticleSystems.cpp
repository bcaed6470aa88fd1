#include "platform/render/ParticleSystems.h"

#include "platform/engine/Engine.h"
#include "platform/render/ParticleSystem.h"

#include <algorithm>

namespace render {

void ParticleSystems::add(ParticleSystem& system) {
    if (std::find(live_.begin(), live_.end(), &system) == live_.end()) live_.push_back(&system);
}

void ParticleSystems::remove(ParticleSystem& system) {
    live_.erase(std::remove(live_.begin(), live_.end(), &system), live_.end());
}

void ParticleSystems::record() {
    drawList_.clear();
    for (const ParticleSystem* system : live_)
        system->appendBillboards(drawList_);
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
