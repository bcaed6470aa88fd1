#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace nav {

// How a navigation mesh is voxelised and who can walk on it. Distances in metres, slope in degrees.
struct NavMeshBuildSettings {
    // The widest, tallest agent the mesh is made for: the walkable area keeps agentRadius away from
    // walls, needs agentHeight of head room, steps up ledges of at most agentMaxClimb and walks slopes
    // of at most agentMaxSlope.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    // Voxel size across and up. Smaller is finer and slower to build.
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    // Tile edge in cells. The level is built as a grid of tiles, in parallel.
    int tileSize = 64;

    bool operator==(const NavMeshBuildSettings&) const = default;

    // An empty string when the settings can build a mesh, otherwise what is wrong with them.
    std::string validate() const;

    static void describe(engine::TypeBuilder<NavMeshBuildSettings>& t) {
        t.field("agentRadius", &NavMeshBuildSettings::agentRadius)
            .field("agentHeight", &NavMeshBuildSettings::agentHeight)
            .field("agentMaxClimb", &NavMeshBuildSettings::agentMaxClimb)
            .field("agentMaxSlope", &NavMeshBuildSettings::agentMaxSlope)
            .field("cellSize", &NavMeshBuildSettings::cellSize)
            .field("cellHeight", &NavMeshBuildSettings::cellHeight)
            .field("tileSize", &NavMeshBuildSettings::tileSize);
    }
};

} // namespace nav
