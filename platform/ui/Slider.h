#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/ValueChangedEvent.h"

namespace ui {

// A bar with a value between a minimum and a maximum, optionally in whole numbers.
//
// The value always reads within the range, whatever the scene file or inspector wrote; setting it
// clamps (and rounds, with whole numbers) and raises onValueChanged when the stored value changed.
// Changing the range or the rounding re-clamps the value the same way. A range given upside down
// (minimum above maximum) is used with its ends swapped.
class Slider final : public engine::Behaviour {
public:
    // Whether the player can drag it; code can always set the value.
    bool interactable = true;
    ValueChangedEvent onValueChanged;
    engine::Color backgroundColor{0.2f, 0.2f, 0.2f, 1};
    engine::Color fillColor{0.9f, 0.75f, 0.3f, 1};

    float value() const;
    void setValue(float value);
    // Sets without raising onValueChanged.
    void setValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setMinValue(float value);
    void setMaxValue(float value);
    void setWholeNumbers(bool whole);
    // The value as a fraction of the range, 0–1 (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    static void describe(engine::TypeBuilder<Slider>& t);

private:
    float constrain(float value) const;
    void reapply(float before);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

} // namespace ui
