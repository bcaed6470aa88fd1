#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace ui {

// Where text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A line or block of text drawn in its rectangle; `fontSize` is in canvas pixels.
//
// With `wrap` long lines break at spaces to stay inside the rectangle's width. With `bestFit` the
// size actually drawn is the largest from `maxFontSize` down to `minFontSize` at which the text
// fits the rectangle (wrapped, when wrapping); at `minFontSize` it is drawn even if it overflows.
class Text final : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    bool bestFit = false;
    int minFontSize = 10;
    int maxFontSize = 40;

    // Horizontal and vertical placement as fractions (0 left/top, 0.5 centre, 1 right/bottom).
    static engine::Vector2 alignmentFactors(TextAlignment alignment);

    static void describe(engine::TypeBuilder<Text>& t);
};

} // namespace ui
