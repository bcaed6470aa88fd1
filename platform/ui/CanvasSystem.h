#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Subsystem.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Overlay.h"

#include <string_view>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Input;
} // namespace engine

namespace ui {

class Button;
class Joystick;

// The canvas's per-frame work: clicks and presses once the frame's input is in, and the overlay's
// frame around onGUI.
//
// Pointer positions are canvas pixels of the 1280 × 720 reference resolution (as engine::Input
// holds them). Releasing mouse button 0, or ending a touch, over a button presses it: the topmost
// element under the pointer that catches it decides, so a panel drawn over a button shields it.
// Holding mouse button 0 down on a slider or scroll bar drags its value along with the pointer; on an
// on-screen joystick it moves the stick, which feeds its input axes until the button is let go.
// Presses by object path (Input::pressByPath) press that object's button; an unknown path, an
// object without a button, or a button that cannot be pressed is a logged warning.
class CanvasSystem final : public engine::Subsystem {
public:
    explicit CanvasSystem(engine::Engine& engine) : engine_(engine) {}

    void inputReady() override;
    void draw() override;
    void afterGUI() override;

    Overlay& overlay() { return overlay_; }

    // The window's size in pixels (1280 × 720 until the window says otherwise; headless runs keep it).
    void setWindowSize(engine::Vector2 size) { windowSize_ = size; }
    engine::Vector2 windowSize() const { return windowSize_; }
    // Window pixels per pointer pixel.
    float pointerScale() const;

    std::vector<CanvasElement> layout() const;
    // The button a release at this pointer position would press, or null.
    Button* buttonAt(engine::Vector2 pointer) const;
    // Presses the button under the pointer; whether one was pressed.
    bool pressAt(engine::Vector2 pointer);
    // Presses the button at this object path ("Canvas/PausePanel/Resume"); whether it was pressed.
    bool pressPath(std::string_view path);

private:
    // The object of the topmost button, slider, scroll bar or joystick that would take the pointer here.
    engine::GameObject* controlAt(engine::Vector2 pointer) const;
    void drag(engine::Input& input);
    void releaseStick(engine::Input& input);

    engine::Engine& engine_;
    engine::Ref<engine::GameObject> dragging_;
    engine::Ref<Joystick> stick_;
    Overlay overlay_;
    engine::Vector2 windowSize_{1280, 720};
};

// Adds the canvas system to an engine (once; later calls return the one already there).
CanvasSystem& install(engine::Engine& engine);

} // namespace ui
