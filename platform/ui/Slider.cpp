/*
 * Holds a slider's value to its range through one function, constrain, which both reads and writes
 * pass through, since reflection can fill the fields directly. Changes to the range or the
 * rounding go through reapply, which decides whether listeners hear of it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace ui {

float Slider::constrain(float v) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    if (std::isnan(v)) v = low;
    v = std::clamp(v, low, high);
    // Rounding can leave the range, so the result is clamped to the whole numbers inside it: in
    // 0.5–2.5, a value of 2.5 rounds to 3 and ends at 2.
    if (wholeNumbers_) {
        // A range holding no whole number keeps the plain clamped value.
        if (std::ceil(low) <= std::floor(high))
            v = std::clamp(std::round(v), std::ceil(low), std::floor(high));
    }
    return v;
}

float Slider::value() const {
    return constrain(value_);
}

void Slider::setValue(float v) {
    const float before = value();
    value_ = constrain(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = constrain(v);
}

// `before` must be read under the old settings. If the maximum drops from 10 to 5 at value 8, the
// value becomes 5 and listeners receive 5.
void Slider::reapply(float before) {
    value_ = constrain(before);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    if (std::isnan(v)) return;
    const float before = value();
    minValue_ = v;
    reapply(before);
}

void Slider::setMaxValue(float v) {
    if (std::isnan(v)) return;
    const float before = value();
    maxValue_ = v;
    reapply(before);
}

void Slider::setWholeNumbers(bool whole) {
    const float before = value();
    wholeNumbers_ = whole;
    reapply(before);
}

float Slider::normalizedValue() const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    // An empty range would divide by zero below.
    if (high - low <= 0) return 0;
    return (value() - low) / (high - low);
}

void Slider::setNormalizedValue(float fraction) {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    // A NaN fraction passes this clamp and is caught in constrain, ending at the low end.
    setValue(low + (high - low) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::describe(engine::TypeBuilder<Slider>& t) {
    t.field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("wholeNumbers", &Slider::wholeNumbers_)
        .field("value", &Slider::value_)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("interactable", &Slider::interactable)
        .field("backgroundColor", &Slider::backgroundColor)
        .field("fillColor", &Slider::fillColor)
        .method("SetValue", &Slider::setValue);
}

} // namespace ui
