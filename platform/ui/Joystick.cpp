/*
 * Turns a pointer position into a stick value of length 1 at most, writes it to two input axes and
 * moves the knob to match. dragTo runs for each frame of a drag, and release ends it.
 */
#include "platform/ui/Joystick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/ElementRect.h"

#include <cmath>

namespace ui {

void Joystick::dragTo(engine::Input& input, const Rect& rect, engine::Vector2 at) {
    reach_ = radius > 0 ? radius : rect.width * 0.5f;
    // Written as a negation so that NaN is caught along with 0 and negative widths; the offset is
    // divided by this.
    if (!(reach_ > 0)) reach_ = 1;
    const engine::Vector2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
    // Canvas y grows downwards; the stick's up is positive.
    engine::Vector2 offset{(at.x - middle.x) / reach_, (middle.y - at.y) / reach_};
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) offset = {0, 0};
    const float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // Limits the stick to a circle, keeping its direction: (3, 4) has length 5 and becomes (0.6,
    // 0.8).
    if (length > 1) offset /= length;
    value_ = offset;
    held_ = true;
    input.setAxis(horizontalAxis, value_.x);
    input.setAxis(verticalAxis, value_.y);
    placeKnob();
}

void Joystick::release(engine::Input& input) {
    // Without a drag the axes are left alone, so repeated calls cannot overwrite other input.
    if (!held_) return;
    held_ = false;
    value_ = {0, 0};
    input.setAxis(horizontalAxis, 0);
    input.setAxis(verticalAxis, 0);
    placeKnob();
}

void Joystick::placeKnob() {
    engine::GameObject* k = knob.get();
    ElementRect* rect = k ? k->getComponent<ElementRect>() : nullptr;
    // Flips y back to the canvas's downward direction.
    if (rect) rect->position = engine::Vector2(value_.x * reach_, -value_.y * reach_);
}

void Joystick::describe(engine::TypeBuilder<Joystick>& t) {
    t.field("interactable", &Joystick::interactable)
        .field("horizontalAxis", &Joystick::horizontalAxis)
        .field("verticalAxis", &Joystick::verticalAxis)
        .field("radius", &Joystick::radius)
        .field("knob", &Joystick::knob);
}

} // namespace ui
