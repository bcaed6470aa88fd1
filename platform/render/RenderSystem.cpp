/*
 * Keeps one render system per engine: install adds it or returns the existing one, while current
 * only looks it up and never adds it.
 */
#include "platform/render/RenderSystem.h"

#include "platform/engine/Engine.h"

namespace render {

RenderSystem& install(engine::Engine& engine) {
    if (auto* existing = engine.subsystem<RenderSystem>()) return *existing;
    return engine.addSubsystem<RenderSystem>();
}

} // namespace render

namespace render {

RenderSystem* RenderSystem::current() {
    return engine::Engine::exists() ? engine::Engine::current().subsystem<RenderSystem>() : nullptr;
}

} // namespace render
