#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/ui/Rect.h"

namespace ui {

// Places the active children of its element one after another, instead of their own rectangles:
// a vertical list (each child as wide as the element, `cellSize.y` high) or a grid of `columns`
// cells of `cellSize`, left to right then top to bottom, centred across the element. `padding` is
// kept free around the cells and `spacing` between them.
class LayoutGroup final : public engine::Behaviour {
public:
    enum class Kind { Vertical, Grid };

    Kind kind = Kind::Vertical;
    engine::Vector2 cellSize{200, 60};
    engine::Vector2 spacing{10, 10};
    float padding = 10;
    int columns = 3;

    // The rectangle of the `index`th active child inside the element's rectangle.
    Rect cell(int index, const Rect& element) const;
    // The height the element needs for `count` children.
    float contentHeight(int count) const;

    static void describe(engine::TypeBuilder<LayoutGroup>& t);
};

} // namespace ui
