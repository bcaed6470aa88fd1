/*
 * Keeps an image's fill fraction within 0–1 and cuts its rectangle down to the filled part.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Image::setFillAmount(float amount) {
    // NaN is tested first because std::clamp would pass it through.
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

float Image::fillAmount() const {
    // Limited again on reading, since describe exposes the raw field.
    return std::isnan(fillAmount_) ? 0 : std::clamp(fillAmount_, 0.0f, 1.0f);
}

Rect Image::filledRect(const Rect& rect) const {
    const float fill = fillAmount();
    if (fillDirection == FillDirection::Horizontal) return {rect.x, rect.y, rect.width * fill, rect.height};
    const float height = rect.height * fill;
    // y grows downwards, so the top edge moves: y 10, height 100 and fill 0.25 give y 85, height
    // 25.
    return {rect.x, rect.y + rect.height - height, rect.width, height};
}

void Image::describe(engine::TypeBuilder<Image>& t) {
    t.base<Graphic>()
        .field("sprite", &Image::sprite)
        .field("fillAmount", &Image::fillAmount_)
        .field("fillDirection", &Image::fillDirection)
        .field("cornerRadius", &Image::cornerRadius);
}

} // namespace ui
