/*
 * Picks the first active and enabled environment in the order the engine's search returns them,
 * searching afresh on each call.
 */
#include "platform/render/SceneEnvironment.h"

#include "platform/engine/Engine.h"

namespace render {

SceneEnvironment* SceneEnvironment::current() {
    if (!engine::Engine::exists()) return nullptr;
    for (SceneEnvironment* environment : engine::Engine::current().findObjectsOfType<SceneEnvironment>())
        if (environment->isActiveAndEnabled()) return environment;
    return nullptr;
}

} // namespace render
