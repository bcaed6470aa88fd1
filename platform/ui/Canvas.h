#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Rect.h"

namespace ui {

// The root of a screen's elements. Everything below its object is laid out in canvas pixels of the
// reference resolution, scaled uniformly so that the reference rectangle fits the window; on a
// window of another shape the canvas grows along the longer side. Canvases draw in `order`.
class Canvas final : public engine::Behaviour {
public:
    engine::Vector2 referenceResolution{1280, 720};
    int order = 0;

    // Window pixels per canvas pixel for a window of this size.
    float scaleFor(engine::Vector2 windowSize) const;
    // The canvas's own rectangle, in canvas pixels, for a window of this size.
    Rect rectFor(engine::Vector2 windowSize) const;

    static void describe(engine::TypeBuilder<Canvas>& t);
};

} // namespace ui
