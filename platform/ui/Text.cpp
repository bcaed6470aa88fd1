/*
 * Turns a text alignment into placement fractions and lists the text's fields for reflection.
 */
#include "platform/ui/Text.h"

namespace ui {

engine::Vector2 Text::alignmentFactors(TextAlignment alignment) {
    // Relies on the enum's row-by-row order: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 across and 5
    // / 3 = 1 gives 0.5 down.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void Text::describe(engine::TypeBuilder<Text>& t) {
    t.base<Graphic>()
        .field("text", &Text::text)
        .field("fontSize", &Text::fontSize)
        .field("alignment", &Text::alignment)
        .field("wrap", &Text::wrap)
        .field("bestFit", &Text::bestFit)
        .field("minFontSize", &Text::minFontSize)
        .field("maxFontSize", &Text::maxFontSize);
}

} // namespace ui
