#pragma once

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshBuildSettings.h"

#include <memory>
#include <string>

namespace nav {

struct NavMeshTiles;

// Runs Recast over the input, one tile per task, on as many threads as the machine has. Returns the
// tiles, or null with the reason in `error` (bad input, settings, or a level too large to tile).
std::shared_ptr<NavMeshTiles> buildNavMeshTiles(const NavBuildInput& input,
                                                const NavMeshBuildSettings& settings, std::string& error);

} // namespace nav
