#pragma once

namespace terrain {

// Registers the terrain's component and record types with the engine's reflection.
void registerTerrainTypes();

} // namespace terrain
