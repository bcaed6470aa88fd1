/*
 * Binds the map, the compass and the marker components to the names by which scene files refer to
 * them.
 */
#include "platform/packages/minimap/RegisterMinimapTypes.h"

#include "platform/packages/minimap/Compass.h"
#include "platform/packages/minimap/MiniMap.h"
#include "platform/packages/minimap/MiniMapMarker.h"

namespace minimap {

void registerMinimapTypes() {
    engine::registerType<MiniMap>("MiniMap");
    engine::registerType<Compass>("Compass");
    engine::registerType<MiniMapMarker>("MiniMapMarker");
}

} // namespace minimap
