#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/nav/NavMeshBuildSettings.h"

namespace nav {

// Marks an object and its children as walkable level geometry: the navigation mesh is built from the
// colliders (and other navigation geometry) under it, for agents of the size given here. Objects
// carrying a NavMeshObstacle or a NavMeshAgent, and their children, are left out.
//
// One mesh serves the loaded scenes; when several surfaces disagree on the settings the first one
// found wins and a warning says so. Enabling or disabling a surface rebuilds the mesh.
class NavMeshSurface : public engine::Behaviour {
public:
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    int tileSize = 64;

    NavMeshBuildSettings settings() const;
    void setSettings(const NavMeshBuildSettings& settings);

    // Asks for the mesh to be built again (after level geometry under the surface has moved).
    void BuildNavMesh();

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<NavMeshSurface>& t) {
        t.field("agentRadius", &NavMeshSurface::agentRadius)
            .field("agentHeight", &NavMeshSurface::agentHeight)
            .field("agentMaxClimb", &NavMeshSurface::agentMaxClimb)
            .field("agentMaxSlope", &NavMeshSurface::agentMaxSlope)
            .field("cellSize", &NavMeshSurface::cellSize)
            .field("cellHeight", &NavMeshSurface::cellHeight)
            .field("tileSize", &NavMeshSurface::tileSize)
            .method("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
    }
};

} // namespace nav
