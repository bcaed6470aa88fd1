/*
 * Walks a canvas's laid-out elements in layout order and turns the components on each into filled
 * rectangles and text in an ImGui draw list. For each element it first finds the button it belongs
 * to, which with the pointer and canvas groups decides fade, tone and a small drop. It then draws
 * slider, scroll bar, button face, images, raw images and texts in that order, so text ends on
 * top. Rectangles are in canvas units until multiplied by the element's scale. One helper breaks
 * text into lines and reports where each landed, so links can be redrawn in place.
 */
#include "app/window/CanvasPainter.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/packages/richtext/LinkText.h"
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
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace sundown::window {

namespace {

// Channels are clamped, then rounded to the nearest byte by the added half: 0.5 becomes 127.5 +
// 0.5 = 128. `alphaScale` multiplies the alpha before the clamp, which is how fades reach the draw
// list.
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
    // Empty rectangles are dropped here, so callers can pass a slider fill of zero width without a
    // check of their own.
    if (r.width <= 0 || r.height <= 0) return;
    list.AddRectFilled(corner(r, scale), farCorner(r, scale), color, rounding * scale);
}

// The button this element draws a part of: its own, or the nearest one above it.
const ui::Button* buttonOf(const engine::GameObject& object) {
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* button = t->gameObject().getComponent<ui::Button>()) return button;
    return nullptr;
}

// A button that cannot be pressed is drawn faded and greyed; a canvas group fades everything below it.
float fadeFor(const engine::GameObject& object, const ui::Button* button) {
    // The two factors multiply: a disabled button under a group alpha of 0.5 is drawn at 0.55 *
    // 0.5 = 0.275 of its own alpha.
    return (button && !button->interactable ? 0.55f : 1.0f) * ui::CanvasGroup::alphaOf(object);
}

engine::Color greyed(engine::Color c) {
    // Each channel moves halfway to the mean of the three: (0.9, 0.3, 0.3) has the mean 0.5 and
    // becomes (0.7, 0.4, 0.4).
    const float grey = (c.r + c.g + c.b) / 3;
    return {(c.r + grey) * 0.5f, (c.g + grey) * 0.5f, (c.b + grey) * 0.5f, c.a};
}

// The button under the pointer lights up, and darkens while held down.
engine::Color shade(engine::Color c, float factor) {
    return {std::min(c.r * factor, 1.0f), std::min(c.g * factor, 1.0f), std::min(c.b * factor, 1.0f), c.a};
}

// Draws `text` in lines broken at `wrap` pixels (0: only at line breaks), each line placed across
// `width` by `alignX` (0 left, 0.5 centre, 1 right). `eachLine`, when given, hears where each line
// went: its first and end byte in `text` and its left and top.
using LineSink = std::function<void(std::size_t begin, std::size_t end, ImVec2 at)>;
void drawLines(ImDrawList& list, ImFont* font, float size, ImVec2 at, float width, float wrap, float alignX,
               ImU32 color, const std::string& text, const LineSink& eachLine = {}) {
    const char* s = text.c_str();
    const char* end = s + text.size();
    const float lineHeight = size;
    // ImGui's wrap function takes a scale relative to the font's baked size, while its measuring
    // and drawing calls take the size in pixels, so both are needed.
    const float scale = size / font->FontSize;
    while (s < end) {
        const char* lineEnd = wrap > 0 ? font->CalcWordWrapPositionA(scale, s, end, wrap) : end;
        const char* newline = static_cast<const char*>(memchr(s, '\n', static_cast<std::size_t>(end - s)));
        if (newline && newline < lineEnd) lineEnd = newline;
        // Takes one byte when the wrap position leaves the line empty; without this `s` would not
        // advance and the loop would not end.
        if (lineEnd == s && s < end && *s != '\n') lineEnd = s + 1;
        const float lineWidth = font->CalcTextSizeA(size, FLT_MAX, 0, s, lineEnd).x;
        // The free width is shared out by `alignX`: a 120 pixel line in a width of 200 starts 80 *
        // 0.5 = 40 pixels in when centred.
        const ImVec2 lineAt{at.x + (width - lineWidth) * alignX, at.y};
        list.AddText(font, size, lineAt, color, s, lineEnd);
        if (eachLine)
            eachLine(static_cast<std::size_t>(s - text.c_str()),
                     static_cast<std::size_t>(lineEnd - text.c_str()), lineAt);
        at.y += lineHeight;
        s = lineEnd;
        // One newline is consumed per line, so two in a row give an empty line that still takes up
        // its height.
        if (s < end && *s == '\n') ++s;
        // A wrapped line's break leaves the spaces that caused it at the start of the next.
        else
            while (s < end && *s == ' ')
                ++s;
    }
}

// Draws the links of a linked text over the plain text just drawn: the part of each link on each
// line in the link's colour (lighter under the pointer, darker while pressed), underlined.
struct LinkPainter {
    // The references are borrowed, so a painter must not outlive the text and link component it
    // was made for.
    ImDrawList& list;
    ImFont* font;
    float size;
    const richtext::LinkText& links;
    const std::string& text;
    std::optional<ImVec2> pointer; // window pixels
    bool pressed;
    float fade;

    void line(std::size_t begin, std::size_t end, ImVec2 at) const {
        for (const richtext::LinkSpan& span : links.markup().links) {
            // A link can run over several lines, so its byte range is cut to this line's: a link
            // at 5 to 15 gives 5 to 10 on a line of 0 to 10, and 11 to 15 on a line of 11 to 20.
            const std::size_t from = std::max(span.begin, begin), to = std::min(span.end, end);
            if (from >= to) continue;
            const char* base = text.c_str();
            // The width of the line's text before the link gives its left edge. Font and size must
            // be those of the plain line, or the coloured glyphs would not land on the ones below.
            const float x0 = at.x + font->CalcTextSizeA(size, FLT_MAX, 0, base + begin, base + from).x;
            const float x1 = at.x + font->CalcTextSizeA(size, FLT_MAX, 0, base + begin, base + to).x;
            // The test is made for each piece by itself, so when a link wraps, the piece under the
            // pointer changes colour and the rest of the link does not.
            const bool over = pointer && pointer->x >= x0 && pointer->x < x1 && pointer->y >= at.y &&
                              pointer->y < at.y + size;
            const engine::Color c =
                over ? (pressed ? links.pressedColor : links.hoverColor) : links.linkColor;
            const ImU32 colour = toImGui(c, fade);
            // The plain glyphs are covered by the same glyphs in the link's colour.
            list.AddText(font, size, {x0, at.y}, colour, base + from, base + to);
            if (links.underline) {
                // The underline scales with the text but stays at least a pixel thick: size 20
                // gives 1.4, size 10 would give 0.7 and is raised to 1.
                const float thickness = std::max(1.0f, size * 0.07f);
                const float y = at.y + size * 0.98f;
                list.AddRectFilled({x0, y}, {x1, y + thickness}, colour);
            }
        }
    }
};

} // namespace

int CanvasPainter::paint(ui::CanvasSystem& canvas, ImDrawList& list, const engine::Input* pointer) {
    ImFont* font = font_ ? font_ : ImGui::GetFont();
    int painted = 0;
    // Without an input there is no hovered button, so nothing is lit, sunk or pressed.
    const ui::Button* hovered = pointer ? canvas.buttonAt(pointer->pointerPosition()) : nullptr;
    const float hoverShade = pointer && pointer->getMouseButton(0) ? 0.8f : 1.15f;
    for (const ui::CanvasElement& element : canvas.layout()) {
        const engine::GameObject& object = *element.object;
        const float scale = element.scale;
        const ui::Rect& r = element.rect;
        const ui::Button* owner = buttonOf(object);
        // A button held down sinks a little: its graphics drop by a few pixels.
        const bool sunk = owner && pointer && owner == hovered && pointer->getMouseButton(0);
        // Images, raw images and texts are placed by `at`; the slider, the scroll bar and a plain
        // button face keep the unmoved `r`.
        const ui::Rect at = sunk ? ui::Rect{r.x, r.y + 3, r.width, r.height} : r;
        const float fade = fadeFor(object, owner);
        const bool lit = hovered && owner == hovered;
        const bool disabled = owner && !owner->interactable;
        // Disabled is tested before lit, so a button that cannot be pressed does not light up
        // under the pointer.
        auto tone = [&](engine::Color c) { return disabled ? greyed(c) : lit ? shade(c, hoverShade) : c; };
        bool drew = false;
        // Intersects with the clip already on the list. The pop at the end of the loop body must
        // match it: leaving the body early in between would keep the clip on for later elements.
        if (element.clipped)
            list.PushClipRect(corner(element.clip, scale), farCorner(element.clip, scale), true);

        if (const auto* slider = object.getComponent<ui::Slider>(); slider && slider->isActiveAndEnabled()) {
            rect(list, r, scale, toImGui(slider->backgroundColor), 3);
            rect(list, {r.x, r.y, r.width * slider->normalizedValue(), r.height}, scale,
                 toImGui(slider->fillColor), 3);
            drew = true;
        }
        if (const auto* bar = object.getComponent<ui::Scrollbar>(); bar && bar->isActiveAndEnabled()) {
            rect(list, r, scale, toImGui(bar->trackColor), 3);
            // The handle keeps at least a twentieth of the track, so it does not shrink to
            // nothing.
            const float size = std::max(bar->size(), 0.05f);
            ui::Rect handle = r;
            if (bar->direction == ui::Scrollbar::Direction::LeftToRight) {
                handle.width = r.width * size;
                // The value moves the handle over the part of the track it leaves free: with a
                // width of 200, a size of 0.25 and a value of 1, the handle is 50 wide and starts
                // at 150, flush with the track's end.
                handle.x = r.x + (r.width - handle.width) * bar->value();
            } else {
                handle.height = r.height * size;
                handle.y = r.y + (r.height - handle.height) * bar->value();
            }
            rect(list, handle, scale, toImGui(bar->handleColor), 3);
            drew = true;
        }
        const auto* button = object.getComponent<ui::Button>();
        // The face is drawn for a button whose object has no graphic; with one, that graphic is
        // the button's look and the face would show behind it.
        if (button && button->isActiveAndEnabled() && !object.getComponent<ui::Graphic>()) {
            rect(list, r, scale, toImGui(tone(button->faceColor), fade), 6);
            drew = true;
        }
        for (const auto* image : object.getComponents<ui::Image>()) {
            if (!image->isActiveAndEnabled()) continue;
            rect(list, image->filledRect(at), scale, toImGui(tone(image->displayedColor()), fade),
                 image->cornerRadius);
            drew = true;
        }
        for (const auto* raw : object.getComponents<ui::RawImage>()) {
            if (!raw->isActiveAndEnabled()) continue;
            rect(list, at, scale, toImGui(tone(raw->displayedColor()), fade));
            drew = true;
        }
        for (const auto* text : object.getComponents<ui::Text>()) {
            if (!text->isActiveAndEnabled() || text->text.empty()) continue;
            // A pulse of the text's scale grows it about its centre.
            const float pulse = std::clamp(object.transform().localScale().x, 0.1f, 4.0f);
            const float width = r.width * scale;
            const float wrap = text->wrap ? width : 0.0f;
            auto measure = [&](float size) {
                return font->CalcTextSizeA(size, FLT_MAX, wrap, text->text.c_str());
            };
            float size = static_cast<float>(std::max(text->fontSize, 1)) * scale;
            if (text->bestFit) {
                const int low = std::max(text->minFontSize, 1);
                // Steps down from the largest size until the text fits the box, with half a pixel
                // of tolerance. The smallest size is used untested when nothing above it fits, and
                // a maximum below the minimum is raised to it. The pulse comes afterwards, so it
                // does not change the size chosen.
                int points = std::max(text->maxFontSize, low);
                for (; points > low; --points) {
                    const ImVec2 e = measure(static_cast<float>(points) * scale);
                    if (e.x <= width + 0.5f && e.y <= r.height * scale + 0.5f) break;
                }
                size = static_cast<float>(points) * scale;
            }
            size *= pulse;
            const ImVec2 extent = measure(size);
            const engine::Vector2 align = ui::Text::alignmentFactors(text->alignment);
            // Text wider than its box (a pulse, or no wrapping) overflows evenly by its alignment.
            const float overflow = std::max(extent.x - width, 0.0f);
            // The origin moves left by the aligned share of the overflow, and drawLines gets the
            // width plus the overflow. Centred text of 120 in a box of 100 starts 10 before the
            // box and ends 10 after it.
            const ImVec2 origin{at.x * scale - overflow * align.x,
                                at.y * scale + (at.height * scale - extent.y) * align.y};
            const auto* links = object.getComponent<richtext::LinkText>();
            LineSink linkLines;
            std::optional<LinkPainter> linkPainter;
            // Link spans are byte offsets into the markup's shown string, so they are used only
            // while the text component holds that very string.
            if (links && links->isActiveAndEnabled() && !links->markup().links.empty() &&
                links->markup().shown == text->text) {
                std::optional<ImVec2> at;
                if (pointer) {
                    // Link pieces are measured in window pixels, so the pointer is brought from
                    // canvas to window pixels before they are compared.
                    const engine::Vector2 p = pointer->pointerPosition() * canvas.pointerScale();
                    at = ImVec2{p.x, p.y};
                }
                // The painter is declared outside this block because the callback refers to it
                // while drawLines runs below.
                linkPainter.emplace(LinkPainter{list, font, size, *links, text->text, at,
                                                pointer && pointer->getMouseButton(0), fade});
                linkLines = [&](std::size_t b, std::size_t e, ImVec2 a) { linkPainter->line(b, e, a); };
            }
            // The wrap width grows by the same factor as the glyphs, so a pulse does not move the
            // line breaks to other words.
            drawLines(list, font, size, origin, width + overflow, wrap * pulse, align.x,
                      toImGui(tone(text->displayedColor()), fade), text->text, linkLines);
            drew = true;
        }
        if (element.clipped) list.PopClipRect();
        // An element counts once, however many graphics it holds.
        if (drew) ++painted;
    }
    return painted;
}

} // namespace sundown::window
