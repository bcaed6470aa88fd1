#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Rect.h"

#include <string>

namespace engine {
class GameObject;
class Input;
} // namespace engine

namespace ui {

// An on-screen stick for touch screens and the mouse. Holding mouse button 0 down on it and dragging
// moves the `knob` (a child element) with the pointer, at most `radius` canvas pixels from the
// middle, and writes the stick's position (−1 to 1 each way, up and right positive) into the named
// input axes every frame of the drag. Letting go springs the knob back to the middle and sets the
// axes to 0 once; while nobody holds it, the stick leaves the axes to the keyboard and the pad.
class Joystick final : public engine::Behaviour {
public:
    bool interactable = true;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    // How far the knob travels from the middle, in canvas pixels; 0 or less uses half the width.
    float radius = 0;
    engine::Ref<engine::GameObject> knob;

    // The stick's position, each part −1 to 1; zero while not held.
    engine::Vector2 value() const { return value_; }
    bool held() const { return held_; }

    // The canvas's drag: the pointer `at` (canvas pixels) over the stick laid out in `rect`.
    void dragTo(engine::Input& input, const Rect& rect, engine::Vector2 at);
    // The drag ended (or the stick went away): back to the middle, axes to 0.
    void release(engine::Input& input);

    static void describe(engine::TypeBuilder<Joystick>& t);

private:
    void placeKnob();

    engine::Vector2 value_{0, 0};
    float reach_ = 1;
    bool held_ = false;
};

} // namespace ui
