#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

#include <string>

namespace ui {

// Which way a partly filled image fills.
enum class FillDirection { Horizontal, Vertical };

// A sprite (by name) or, without one, a flat rectangle in `color`. `fillAmount` (0–1) shows only
// that fraction of the image, from the left (or the bottom, when vertical): health and loading bars.
class Image final : public Graphic {
public:
    std::string sprite;
    FillDirection fillDirection = FillDirection::Horizontal;
    // Rounds the corners of a flat rectangle, in canvas pixels.
    float cornerRadius = 0;

    // Always within 0–1, whatever a scene file or the inspector wrote.
    float fillAmount() const;
    // Clamped to 0–1; anything not a number reads as 0.
    void setFillAmount(float amount);
    // The part of `rect` that the fill shows.
    Rect filledRect(const Rect& rect) const;

    static void describe(engine::TypeBuilder<Image>& t);

private:
    float fillAmount_ = 1;
};

} // namespace ui
