#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/Rect.h"

#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace ui {

class Canvas;

// One active object under a canvas, with its rectangle in that canvas's pixels.
struct CanvasElement {
    engine::GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    Rect rect;
    // Window pixels per canvas pixel of this element's canvas.
    float scale = 1;
    // 0 for the canvas's own object, 1 for its children, …
    int depth = 0;
    // Inside a scroll view: only the part within `clip` is drawn or catches the pointer.
    bool clipped = false;
    Rect clip;

    // Whether a point (canvas pixels) is on the visible part of the element.
    bool shows(engine::Vector2 point) const {
        return rect.contains(point) && (!clipped || clip.contains(point));
    }
};

// Lays out every active canvas of the loaded scenes for a window of the given size.
class CanvasLayout {
public:
    // Elements in drawing order: canvases by order, then depth-first, siblings by ElementRect order
    // and hierarchy position. Later elements are drawn over earlier ones. Raw pointers: valid until
    // objects are created or destroyed.
    static std::vector<CanvasElement> build(engine::Engine& engine, engine::Vector2 windowSize);
};

} // namespace ui
