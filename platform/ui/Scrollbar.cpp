/*
 * Keeps a scroll bar's position and handle size within 0–1 on both reading and writing, because
 * reflection writes the stored fields directly, past the setters.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {
// std::clamp hands NaN back unchanged, so NaN is turned into 0 first.
float unit(float v) {
    return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}
} // namespace

float Scrollbar::value() const {
    return unit(value_);
}

void Scrollbar::setValue(float v) {
    // Compares with the clamped reading: a stored 1.5 reads as 1, so setting 1 raises nothing.
    const float before = value();
    value_ = unit(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

float Scrollbar::size() const {
    return unit(size_);
}

void Scrollbar::setSize(float s) {
    size_ = unit(s);
}

void Scrollbar::describe(engine::TypeBuilder<Scrollbar>& t) {
    t.field("direction", &Scrollbar::direction)
        .field("value", &Scrollbar::value_)
        .field("size", &Scrollbar::size_)
        .field("onValueChanged", &Scrollbar::onValueChanged)
        .field("interactable", &Scrollbar::interactable)
        .field("trackColor", &Scrollbar::trackColor)
        .field("handleColor", &Scrollbar::handleColor);
}

} // namespace ui
