#pragma once

#include "platform/engine/Subsystem.h"
#include "platform/render/MaterialLibrary.h"

namespace engine {
class Engine;
}

namespace render {

// What the rendering data keeps per engine: the shared materials.
class RenderSystem final : public engine::Subsystem {
public:
    MaterialLibrary& materials() { return materials_; }

private:
    MaterialLibrary materials_;
};

// Adds the render system to an engine (once; later calls return the one already there).
RenderSystem& install(engine::Engine& engine);

} // namespace render
