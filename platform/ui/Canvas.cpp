/*
 * Fits a canvas's reference resolution to a window; the rectangle is derived from the scale, so
 * the two agree.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace ui {

float Canvas::scaleFor(engine::Vector2 windowSize) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    if (windowSize.x <= 0 || windowSize.y <= 0) return 1;
    // The smaller ratio wins: 1280 × 720 in a 1920 × 720 window gives min(1.5, 1) = 1, hence a
    // 1920 × 720 canvas.
    return std::min(windowSize.x / referenceResolution.x, windowSize.y / referenceResolution.y);
}

Rect Canvas::rectFor(engine::Vector2 windowSize) const {
    const float scale = scaleFor(windowSize);
    return {0, 0, windowSize.x / scale, windowSize.y / scale};
}

void Canvas::describe(engine::TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution).field("order", &Canvas::order);
}

} // namespace ui
