#pragma once

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshBuildSettings.h"

#include <memory>
#include <string>

namespace nav {

struct NavMeshTiles;
class NavTileStore;

// How a build went: how many tiles had geometry, and how many of those Recast built (the rest came
// from the store).
struct NavBuildStats {
    int tiles = 0;
    int built = 0;
    int reused() const { return tiles - built; }
};

// Runs Recast over the input, one tile per task, on as many threads as the machine has. Tiles whose
// content hash is in `store` are taken from it instead. The grid is anchored to whole tiles, so
// geometry that changes in one place changes only the hashes of the tiles it overlaps. Returns the
// tiles, or null with the reason in `error` (bad input, settings, or a level too large to tile).
// Safe to call from any thread: it reads only its arguments.
std::shared_ptr<NavMeshTiles> buildNavMeshTiles(const NavBuildInput& input,
                                                const NavMeshBuildSettings& settings, std::string& error,
                                                const NavTileStore* store = nullptr,
                                                NavBuildStats* stats = nullptr);

} // namespace nav
