#pragma once

namespace ui {
class Overlay;
}

namespace sundown::window {

// Shows what onGUI drew last frame as ImGui windows, buttons and labels; a clicked button becomes a
// press of that label for the next frame, the same press tests make.
class OverlayPainter {
public:
    // `scale`: window pixels per overlay pixel.
    static void paint(ui::Overlay& overlay, float scale);
};

} // namespace sundown::window
