/*
 * Turns anchors, pivot, position and size into a rectangle in the parent's coordinates. Two
 * helpers set those fields for the common pinned and stretched cases.
 */
#include "platform/ui/ElementRect.h"

namespace ui {

Rect ElementRect::resolve(const Rect& parent) const {
    const engine::Vector2 boxMin = parent.min() + anchorMin * parent.size();
    const engine::Vector2 boxMax = parent.min() + anchorMax * parent.size();
    // When the anchors meet, the box is empty and the extent is just the size.
    const engine::Vector2 extent = (boxMax - boxMin) + size;
    const engine::Vector2 reference = boxMin + (boxMax - boxMin) * pivot;
    // With default fields in a 1280 × 720 parent, the reference is (640, 360) and the top-left
    // (590, 310).
    const engine::Vector2 topLeft = reference + position - pivot * extent;
    return {topLeft.x, topLeft.y, extent.x, extent.y};
}

// Pivot and order keep their values, so the offset places whichever pivot was set before.
void ElementRect::place(engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 elementSize) {
    anchorMin = anchorMax = anchor;
    position = offset;
    size = elementSize;
}

void ElementRect::fill(float margin) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    position = {0, 0};
    // A margin of 10 in a 1280 wide parent gives width 1260, centred, hence x = 10.
    size = {-2 * margin, -2 * margin};
}

void ElementRect::describe(engine::TypeBuilder<ElementRect>& t) {
    t.field("anchorMin", &ElementRect::anchorMin)
        .field("anchorMax", &ElementRect::anchorMax)
        .field("pivot", &ElementRect::pivot)
        .field("position", &ElementRect::position)
        .field("size", &ElementRect::size)
        .field("order", &ElementRect::order);
}

} // namespace ui
