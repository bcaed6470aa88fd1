/*
 * Binds each terrain type to the text name reflection knows it by: first the shape-kind enum with
 * its two value names, then the TerrainShape record, then the components. A component added to
 * this folder needs its own line here.
 */
#include "platform/terrain/RegisterTerrainTypes.h"

#include "platform/terrain/SnapToTerrain.h"
#include "platform/terrain/SwingingDoor.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainNavArea.h"
#include "platform/terrain/WindBlown.h"

namespace terrain {

void registerTerrainTypes() {
    engine::registerEnum<TerrainShapeKind>(
        "TerrainShapeKind", {{"Flatten", TerrainShapeKind::Flatten}, {"Raise", TerrainShapeKind::Raise}});
    engine::registerType<TerrainShape>("TerrainShape");
    engine::registerType<Terrain>("Terrain");
    engine::registerType<TerrainNavArea>("TerrainNavArea");
    engine::registerType<SnapToTerrain>("SnapToTerrain");
    engine::registerType<SwingingDoor>("SwingingDoor");
    engine::registerType<WindBlown>("WindBlown");
}

} // namespace terrain
