/*
 * Holds the map's object above its target, looking straight down, and stores the heading that
 * mapPosition later uses to turn world offsets into map coordinates.
 */
#include "platform/packages/minimap/MiniMap.h"

#include "platform/engine/Engine.h"
#include "platform/packages/minimap/MiniMapMarker.h"

#include <cmath>

namespace minimap {

void MiniMap::lateUpdate() {
    if (!target) return;
    const engine::Transform& followed = target->transform();
    heading_ = rotateWithTarget ? followed.eulerAngles().y : 0.0f;
    transform().setPosition(followed.position() + engine::Vector3(0, height, 0));
    transform().setRotation(engine::math::euler(90, heading_, 0));
}

engine::Vector2 MiniMap::mapPosition(const engine::Vector3& world) const {
    const engine::Vector3 centre = target ? target->transform().position() : transform().position();
    const engine::Vector3 offset = world - centre;
    // Undoes the heading so that ahead becomes up: at heading 90 and radius 80, a point 40 units
    // along +X from the centre gives x 0 and y 40, scaled to (0, 0.5).
    const float radians = -heading_ * engine::math::degToRad;
    const float x = offset.x * std::cos(radians) + offset.z * std::sin(radians);
    const float y = -offset.x * std::sin(radians) + offset.z * std::cos(radians);
    // A radius of zero or less puts every point at the centre instead of dividing by zero.
    const float scale = radius > 0 ? 1.0f / radius : 0.0f;
    return {x * scale, y * scale};
}

// Searches afresh on each call; the caller does not own the markers returned.
std::vector<MiniMapMarker*> MiniMap::shownMarkers() {
    std::vector<MiniMapMarker*> shown;
    for (MiniMapMarker* marker : engine::findObjectsOfType<MiniMapMarker>())
        if (marker->isShown()) shown.push_back(marker);
    return shown;
}

void MiniMap::describe(engine::TypeBuilder<MiniMap>& t) {
    t.field("target", &MiniMap::target)
        .field("height", &MiniMap::height)
        .field("radius", &MiniMap::radius)
        .field("rotateWithTarget", &MiniMap::rotateWithTarget)
        .method("SetTarget", &MiniMap::SetTarget);
}

} // namespace minimap
