/*
 * Turns changes to an obstacle into a dirty mark on the current system, which does nothing when no
 * system is installed.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/nav/NavigationSystem.h"

namespace nav {

void NavMeshObstacle::setCarve(bool value) {
    if (carve == value) return;
    carve = value;
    Rebuild();
}

void NavMeshObstacle::Rebuild() {
    if (NavigationSystem* system = NavigationSystem::current()) system->markDirty();
}

void NavMeshObstacle::onEnable() {
    Rebuild();
}
void NavMeshObstacle::onDisable() {
    Rebuild();
}

} // namespace nav
