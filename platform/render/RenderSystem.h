#pragma once

#include "platform/engine/Subsystem.h"
#include "platform/render/BillboardList.h"
#include "platform/render/MaterialLibrary.h"

namespace engine {
class Engine;
}

namespace render {

// What the rendering data keeps per engine: the shared materials and this frame's billboards.
class RenderSystem final : public engine::Subsystem {
public:
    MaterialLibrary& materials() { return materials_; }
    BillboardList& billboards() { return billboards_; }

    // The render system of the current engine, or null.
    static RenderSystem* current();

private:
    MaterialLibrary materials_;
    BillboardList billboards_;
};

// Adds the render system to an engine (once; later calls return the one already there).
RenderSystem& install(engine::Engine& engine);

} // namespace render
