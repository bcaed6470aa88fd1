#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"

namespace terrain {

// What a shape does to the ground under it.
enum class TerrainShapeKind {
    Flatten, // pulls the ground to the line's height (town streets, rail beds, canyon floors)
    Raise,   // adds `height` (plateaus, canyon walls, ridges)
};

// A band along the line from `from` to `to` (world x and z; y is the height Flatten aims for,
// from one end to the other): full strength within `width` / 2 of the line, fading out over
// `falloff` beyond it. `color` (its alpha the strength) paints the ground under the full-strength
// part, fading with it: dirt roads, rail beds.
struct TerrainShape {
    TerrainShapeKind kind = TerrainShapeKind::Flatten;
    engine::Vector3 from{0};
    engine::Vector3 to{0};
    float width = 10;
    float falloff = 10;
    float height = 0;
    engine::Color color{0, 0, 0, 0};

    static void describe(engine::TypeBuilder<TerrainShape>& t) {
        t.field("kind", &TerrainShape::kind)
            .field("from", &TerrainShape::from)
            .field("to", &TerrainShape::to)
            .field("width", &TerrainShape::width)
            .field("falloff", &TerrainShape::falloff)
            .field("height", &TerrainShape::height)
            .field("color", &TerrainShape::color);
    }
};

} // namespace terrain
