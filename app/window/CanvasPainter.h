#pragma once

struct ImFont;
struct ImDrawList;

namespace engine {
class Input;
}

namespace ui {
class CanvasSystem;
}

namespace sundown::window {

// Paints the canvases with ImGui's draw lists, under every ImGui window: images and raw images as
// coloured (and partly filled) rectangles, texts in the game font, button faces, sliders and scroll
// bars. A button that cannot be pressed is drawn faded.
class CanvasPainter {
public:
    // `font` is the game font, baked large enough to scale down cleanly; null uses ImGui's own.
    explicit CanvasPainter(ImFont* font) : font_(font) {}
    // Paints into the background draw list; returns the number of elements painted. With the
    // engine's input, the button under the pointer is drawn lit (or pressed while held).
    int paint(ui::CanvasSystem& canvas, ImDrawList& list, const engine::Input* pointer = nullptr);

private:
    ImFont* font_;
};

} // namespace sundown::window
