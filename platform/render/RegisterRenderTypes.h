#pragma once

namespace render {

// Registers the cameras, lights and renderers and their enumerations for scene files.
void registerRenderTypes();

} // namespace render
