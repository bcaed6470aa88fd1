/*
 * Places an object once, on waking, by querying the terrain; ground that changes later does not
 * move it.
 */
#include "platform/terrain/SnapToTerrain.h"

#include "platform/engine/GameObject.h"
#include "platform/terrain/Terrain.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace terrain {

void SnapToTerrain::awake() {
    Terrain* terrain = Terrain::find();
    if (!terrain) return;
    engine::Transform& t = transform();
    engine::Vector3 position = t.position();
    position.y = terrain->heightAt(position.x, position.z) + offset;
    t.setPosition(position);
    if (alignToSlope) {
        const engine::Vector3 normal = terrain->normalAt(position.x, position.z);
        const engine::Quaternion lean = glm::rotation(engine::Vector3(0, 1, 0), normal);
        // Multiplying from the left leans the object in world space after its own rotation, so its
        // heading is kept.
        t.setRotation(lean * t.rotation());
    }
}

} // namespace terrain
