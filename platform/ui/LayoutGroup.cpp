/*
 * Computes where each child of a list or grid goes and how much height they need together; cell
 * and contentHeight must agree on rows, padding and spacing.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>

namespace ui {

Rect LayoutGroup::cell(int index, const Rect& element) const {
    if (kind == Kind::Vertical)
        return {element.x + padding,
                element.y + padding + static_cast<float>(index) * (cellSize.y + spacing.y),
                element.width - 2 * padding, cellSize.y};
    // At least one column, so the division and remainder below never meet a zero.
    const int perRow = std::max(columns, 1);
    const float rowWidth =
        static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x;
    const float left = element.x + (element.width - rowWidth) * 0.5f;
    // With 3 columns, index 7 lands in column 1 of row 2, both counted from 0.
    const int column = index % perRow, row = index / perRow;
    return {left + static_cast<float>(column) * (cellSize.x + spacing.x),
            element.y + padding + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize.x, cellSize.y};
}

float LayoutGroup::contentHeight(int count) const {
    // Rounds up so a partly filled row counts: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const int rows =
        kind == Kind::Vertical ? count : (count + std::max(columns, 1) - 1) / std::max(columns, 1);
    // Without rows, `rows - 1` would subtract a spacing.
    if (rows <= 0) return 2 * padding;
    return 2 * padding + static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
}

void LayoutGroup::describe(engine::TypeBuilder<LayoutGroup>& t) {
    t.field("kind", &LayoutGroup::kind)
        .field("cellSize", &LayoutGroup::cellSize)
        .field("spacing", &LayoutGroup::spacing)
        .field("padding", &LayoutGroup::padding)
        .field("columns", &LayoutGroup::columns);
}

} // namespace ui
