/*
 * Names the marker's icon, colour and size for reflection; whether it shows is not a field.
 */
#include "platform/packages/minimap/MiniMapMarker.h"

namespace minimap {

void MiniMapMarker::describe(engine::TypeBuilder<MiniMapMarker>& t) {
    t.field("icon", &MiniMapMarker::icon)
        .field("color", &MiniMapMarker::color)
        .field("size", &MiniMapMarker::size);
}

} // namespace minimap
