#include "app/window/CanvasPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

namespace sundown::window {

namespace {

ImU32 toImGui(engine::Color c, float alphaScale = 1) {
    auto channel = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * alphaScale));
}

ImVec2 corner(const ui::Rect& r, float scale) {
    return {r.x * scale, r.y * scale};
}
ImVec2 farCorner(const ui::Rect& r, float scale) {
    return {(r.x + r.width) * scale, (r.y + r.height) * scale};
}

void rect(ImDrawList& list, const ui::Rect& r, float scale, ImU32 color, float rounding = 0) {
    if (r.width <= 0 || r.height <= 0) return;
    list.AddRectFilled(corner(r, scale), farCorner(r, scale), color, rounding * scale);
}

// A button that cannot be pressed fades its own graphics; a canvas group fades everything below it.
float fadeFor(const engine::GameObject& object) {
    const ui::Button* button = object.getComponent<ui::Button>();
    return (button && !button->interactable ? 0.5f : 1.0f) * ui::CanvasGroup::alphaOf(object);
}

// The button under the pointer lights up, and darkens while held down.
engine::Color shade(engine::Color c, float factor) {
    return {std::min(c.r * factor, 1.0f), std::min(c.g * factor, 1.0f), std::min(c.b * factor, 1.0f), c.a};
}

} // namespace

int CanvasPainter::paint(ui::CanvasSystem& canvas, ImDrawList& list, const engine::Input* pointer) {
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    int painted = 0;
    const ui::Button* hovered = pointer ? canvas.buttonAt(pointer->pointerPosition()) : nullptr;
    const float hoverShade = pointer && pointer->getMouseButton(0) ? 0.8f : 1.15f;
    for (const ui::CanvasElement& element : canvas.layout()) {
        const engine::GameObject& object = *element.object;
        const float scale = element.scale;
        const ui::Rect& r = element.rect;
        const float fade = fadeFor(object);
        const bool lit = hovered && &hovered->gameObject() == &object;
        auto tone = [&](engine::Color c) { return lit ? shade(c, hoverShade) : c; };
        bool drew = false;

        if (const auto* slider = object.getComponent<ui::Slider>(); slider && slider->isActiveAndEnabled()) {
            rect(list, r, scale, toImGui(slider->backgroundColor), 3);
            rect(list, {r.x, r.y, r.width * slider->normalizedValue(), r.height}, scale,
                 toImGui(slider->fillColor), 3);
            drew = true;
        }
        if (const auto* bar = object.getComponent<ui::Scrollbar>(); bar && bar->isActiveAndEnabled()) {
            rect(list, r, scale, toImGui(bar->trackColor), 3);
            const float size = std::max(bar->size(), 0.05f);
            ui::Rect handle = r;
            if (bar->direction == ui::Scrollbar::Direction::LeftToRight) {
                handle.width = r.width * size;
                handle.x = r.x + (r.width - handle.width) * bar->value();
            } else {
                handle.height = r.height * size;
                handle.y = r.y + (r.height - handle.height) * bar->value();
            }
            rect(list, handle, scale, toImGui(bar->handleColor), 3);
            drew = true;
        }
        const auto* button = object.getComponent<ui::Button>();
        if (button && button->isActiveAndEnabled() && !object.getComponent<ui::Graphic>()) {
            rect(list, r, scale, toImGui(tone(button->faceColor), fade), 6);
            drew = true;
        }
        for (const auto* image : object.getComponents<ui::Image>()) {
            if (!image->isActiveAndEnabled()) continue;
            rect(list, image->filledRect(r), scale, toImGui(tone(image->displayedColor()), fade));
            drew = true;
        }
        for (const auto* raw : object.getComponents<ui::RawImage>()) {
            if (!raw->isActiveAndEnabled()) continue;
            rect(list, r, scale, toImGui(tone(raw->displayedColor()), fade));
            drew = true;
        }
        for (const auto* text : object.getComponents<ui::Text>()) {
            if (!text->isActiveAndEnabled() || text->text.empty()) continue;
            const float size = static_cast<float>(std::max(text->fontSize, 1)) * scale;
            const float wrap = r.width * scale;
            const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap, text->text.c_str());
            const engine::Vector2 align = ui::Text::alignmentFactors(text->alignment);
            const ImVec2 at{r.x * scale + (wrap - extent.x) * align.x,
                            r.y * scale + (r.height * scale - extent.y) * align.y};
            list.AddText(font, size, at, toImGui(text->displayedColor(), fade), text->text.c_str(), nullptr,
                         wrap);
            drew = true;
        }
        if (drew) ++painted;
    }
    return painted;
}

} // namespace sundown::window
