#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/nav/NavGeometry.h"

namespace terrain {

// Hands the terrain's triangles inside a rectangle (`size` x and z, centred on this object) to the
// navigation mesh: put it under a NavMeshSurface, one per stretch of ground agents use, so a big
// terrain does not make a big (slow to build) navigation mesh. The terrain is the nearest one above
// this object, else the first in the scene.
class TerrainNavArea final : public engine::Behaviour, public nav::NavGeometry {
public:
    engine::Vector3 size{100, 0, 100};

    void appendTriangles(std::vector<engine::Vector3>& vertices, std::vector<int>& indices) const override;

    static void describe(engine::TypeBuilder<TerrainNavArea>& t) { t.field("size", &TerrainNavArea::size); }
};

} // namespace terrain
