/*
 * Collects the terrain triangles around this object for a navigation mesh, adding none when no
 * terrain is found.
 */
#include "platform/terrain/TerrainNavArea.h"

#include "platform/engine/GameObject.h"
#include "platform/terrain/Terrain.h"

namespace terrain {

void TerrainNavArea::appendTriangles(std::vector<engine::Vector3>& vertices,
                                     std::vector<int>& indices) const {
    Terrain* terrain = Terrain::find(&gameObject());
    if (!terrain) return;
    const engine::Vector3 centre = transform().position();
    // Only the object's position counts, not its rotation: the default size reaches 50 metres each
    // way.
    const engine::Vector3 half(size.x * 0.5f, 0, size.z * 0.5f);
    terrain->appendTriangles(centre - half, centre + half, vertices, indices);
}

} // namespace terrain
