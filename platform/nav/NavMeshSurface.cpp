/*
 * Copies a surface's fields to and from build settings and asks the current system for a new mesh
 * whenever they or the enabled state change.
 */
#include "platform/nav/NavMeshSurface.h"

#include "platform/nav/NavigationSystem.h"

namespace nav {

NavMeshBuildSettings NavMeshSurface::settings() const {
    NavMeshBuildSettings s;
    // These copies mirror those in setSettings; a setting added to one must be added to both, or
    // it is silently lost.
    s.agentRadius = agentRadius;
    s.agentHeight = agentHeight;
    s.agentMaxClimb = agentMaxClimb;
    s.agentMaxSlope = agentMaxSlope;
    s.cellSize = cellSize;
    s.cellHeight = cellHeight;
    s.tileSize = tileSize;
    return s;
}

void NavMeshSurface::setSettings(const NavMeshBuildSettings& s) {
    agentRadius = s.agentRadius;
    agentHeight = s.agentHeight;
    agentMaxClimb = s.agentMaxClimb;
    agentMaxSlope = s.agentMaxSlope;
    cellSize = s.cellSize;
    cellHeight = s.cellHeight;
    tileSize = s.tileSize;
    BuildNavMesh();
}

void NavMeshSurface::BuildNavMesh() {
    if (NavigationSystem* system = NavigationSystem::current()) system->markDirty();
}

void NavMeshSurface::onEnable() {
    BuildNavMesh();
}
void NavMeshSurface::onDisable() {
    BuildNavMesh();
}

} // namespace nav
