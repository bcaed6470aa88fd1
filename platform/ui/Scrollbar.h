#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/ValueChangedEvent.h"

namespace ui {

// A scroll bar: a handle of `size` (the visible fraction, 0–1) at `value` (the scroll position,
// 0–1) along its track. Both always read within 0–1; setting the value raises onValueChanged when
// it changed.
class Scrollbar final : public engine::Behaviour {
public:
    enum class Direction { LeftToRight, TopToBottom };

    Direction direction = Direction::TopToBottom;
    // Whether the player can drag it; code can always set the value.
    bool interactable = true;
    ValueChangedEvent onValueChanged;
    engine::Color trackColor{0.15f, 0.15f, 0.15f, 1};
    engine::Color handleColor{0.7f, 0.7f, 0.7f, 1};

    float value() const;
    void setValue(float value);
    float size() const;
    void setSize(float size);

    static void describe(engine::TypeBuilder<Scrollbar>& t);

private:
    float value_ = 0;
    float size_ = 0.2f;
};

} // namespace ui
