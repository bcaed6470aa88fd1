#pragma once

#include "platform/ui/Rect.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// What onGUI drew in one frame, in drawing order.
struct OverlayItem {
    enum class Kind { Window, Button, Label };
    Kind kind = Kind::Label;
    // The window the item is inside (the window's own id for a window), or -1 at the top level.
    int windowId = -1;
    // In overlay pixels from the top-left of the screen (the canvas reference resolution).
    Rect rect;
    std::string text;
};

// The immediate-mode overlay that behaviours draw from onGUI:
//
//   void onGUI() override {
//       auto& gui = ui::Overlay::current();
//       gui.window(45257, {300, 0, 100, 100}, "Custom Blend Controller", [&] {
//           if (gui.button({10, 20, 80, 20}, "Start Blend")) StartBlend();
//       });
//       gui.label({100, 100, 50, 30}, "Game paused");
//   }
//
// Each frame's items are recorded; the window draws the record and turns clicks into presses, and
// tests read the record and press buttons by label. A press requested during one frame makes the
// first button with that label return true in the next frame's onGUI (windows and tests press the
// same way, so what a test sees is what a player gets).
class Overlay {
public:
    // The overlay of the current engine's canvas system; a detached overlay (recorded, never shown)
    // when there is none.
    static Overlay& current();

    // A window; `contents` draws its items, their rectangles relative to the window's top-left.
    void window(int id, Rect rect, std::string_view title, const std::function<void()>& contents);
    bool button(Rect rect, std::string_view label);
    void label(Rect rect, std::string_view text);

    // Asks for the button with this label to be pressed in the next frame.
    void press(std::string label);
    // The items drawn in the last finished frame.
    const std::vector<OverlayItem>& lastFrame() const { return last_; }
    // The first item of the last frame with this text and kind, or null.
    const OverlayItem* find(std::string_view text, OverlayItem::Kind kind) const;

    // Frame loop use (the canvas system): open and close a frame's record.
    void beginFrame();
    void endFrame();

private:
    Rect toScreen(Rect rect) const;

    std::vector<OverlayItem> building_;
    std::vector<OverlayItem> last_;
    std::vector<std::string> requested_;
    std::vector<std::string> active_;
    int windowId_ = -1;
    Rect windowRect_;
};

} // namespace ui
