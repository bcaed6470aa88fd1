#pragma once

namespace minimap {

// Registers the minimap's components for scene files.
void registerMinimapTypes();

} // namespace minimap
