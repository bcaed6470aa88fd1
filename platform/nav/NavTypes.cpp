/*
 * Gives the navigation types the names that the engine's reflection knows them by.
 */
#include "platform/nav/NavTypes.h"

#include "platform/engine/Reflection.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavMeshSurface.h"

namespace nav {

void registerNavTypes() {
    engine::registerType<NavMeshBuildSettings>("NavMeshBuildSettings");
    engine::registerType<NavMeshSurface>("NavMeshSurface");
    engine::registerType<NavMeshObstacle>("NavMeshObstacle");
    engine::registerType<NavMeshAgent>("NavMeshAgent");
    // The values are paired with their names by hand, so a status added to the enum needs a pair
    // here too before it can be known by name.
    engine::registerEnum<NavMeshPathStatus>("NavMeshPathStatus",
                                            {{"PathComplete", NavMeshPathStatus::PathComplete},
                                             {"PathPartial", NavMeshPathStatus::PathPartial},
                                             {"PathInvalid", NavMeshPathStatus::PathInvalid}});
}

} // namespace nav
