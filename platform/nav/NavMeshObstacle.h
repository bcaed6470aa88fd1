#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace nav {

// A solid thing agents walk around: with `carve` on, the colliders (and other navigation geometry)
// of this object and its children are cut out of the navigation mesh, footprint and agent radius
// included, and their tops are not walkable. With `carve` off the obstacle takes no part in the mesh.
// Enabling, disabling or changing `carve` through setCarve rebuilds the mesh; after moving an
// obstacle call Rebuild.
class NavMeshObstacle : public engine::Behaviour {
public:
    bool carve = true;

    void setCarve(bool carve);
    void Rebuild();

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<NavMeshObstacle>& t) {
        t.field("carve", &NavMeshObstacle::carve).method("Rebuild", &NavMeshObstacle::Rebuild);
    }
};

} // namespace nav
