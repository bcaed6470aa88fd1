#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Rect.h"

namespace ui {

// Where a canvas element sits inside its parent element.
//
// Anchors are fractions of the parent's rectangle, (0, 0) its top-left corner and (1, 1) its
// bottom-right. Anchors that meet pin the element to a point; anchors apart stretch it with the
// parent, `size` then being added to the stretched size. `pivot` is the point of the element (again
// (0, 0) top-left) that `position` places, in canvas pixels from the anchors' reference point.
// Siblings draw in `order` (lower first), ties in hierarchy order; later elements are on top.
//
// An object under a canvas without an ElementRect fills its parent.
class ElementRect final : public engine::Component {
public:
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position{0, 0};
    engine::Vector2 size{100, 100};
    int order = 0;

    // This element's rectangle inside a parent rectangle.
    Rect resolve(const Rect& parent) const;

    // Convenience for building screens in code: a fixed-size element placed at an anchor point.
    void place(engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 elementSize);
    // Stretches over the whole parent, inset by `margin` pixels on every side.
    void fill(float margin = 0);

    static void describe(engine::TypeBuilder<ElementRect>& t);
};

} // namespace ui
