#pragma once

#include "platform/engine/Math.h"

namespace ui {

// A rectangle in canvas pixels: x to the right, y downwards from the top-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;
    engine::Vector2 min() const { return {x, y}; }
    engine::Vector2 max() const { return {x + width, y + height}; }
    engine::Vector2 size() const { return {width, height}; }
    engine::Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges on the left and top are inside, edges on the right and bottom are not.
    bool contains(engine::Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    Rect scaled(float factor) const { return {x * factor, y * factor, width * factor, height * factor}; }
};

} // namespace ui
