/*
 * Turns pointer releases and ended touches over a text into named link clicks. Parsed markup is
 * cached and renewed when the source text changes. A pointer is converted to canvas units, matched
 * to a line and then to a character, and the link holding that byte is raised through click. Tests
 * enter at click or clickByPath and so skip the geometry.
 */
#include "platform/packages/richtext/LinkText.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace richtext {

namespace {

constexpr float advancePerFontSize = 0.44f;
constexpr float lineHeightPerFontSize = 1.0f;

struct Line {
    std::size_t begin;
    std::size_t end;
};

// Ranges leave out the line break: "ab\ncd" gives 0..2 and 3..5. Running i up to the size itself
// closes the last line, so even an empty text has one line.
std::vector<Line> splitLines(const std::string& shown) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= shown.size(); ++i)
        if (i == shown.size() || shown[i] == '\n') {
            lines.push_back({begin, i});
            begin = i + 1;
        }
    return lines;
}

// One measure is shared by all linked texts; returning a reference lets setMeasure replace it.
LinkText::Measure& measure() {
    static LinkText::Measure m;
    return m;
}

float widthOf(std::string_view text, float fontSize) {
    if (measure()) return measure()(text, fontSize);
    std::size_t characters = 0;
    // Counts characters, not bytes: "café" is five bytes but four characters, so at font size 10
    // it is 4 * 10 * 0.44 = 17.6 wide.
    for (unsigned char c : text)
        characters += (c & 0xC0) != 0x80; // UTF-8 continuation bytes add none
    return static_cast<float>(characters) * fontSize * advancePerFontSize;
}

} // namespace

void LinkText::setMeasure(Measure m) {
    measure() = std::move(m);
}

void LinkText::awake() {
    refresh();
}

void LinkText::refresh() {
    // The parsed_ flag forces the first pass even if the text still equals the initial
    // parsedFrom_. The source is recorded before parsing, so malformed text warns once and not
    // every frame.
    if (parsed_ && parsedFrom_ == text) return;
    parsed_ = true;
    parsedFrom_ = text;
    std::string error;
    if (!LinkMarkup::parse(text, markup_, error))
        engine::Log::logWarning("LinkText on \"" + gameObject().path() + "\": " + error +
                                "; the text is shown as written, without links");
    if (ui::Text* label = gameObject().getComponent<ui::Text>()) label->text = markup_.shown;
}

void LinkText::update() {
    // Comes before the pointer handling so that hits are tested against the current text.
    refresh();
    engine::Input& input = engine::input();
    if (input.getMouseButtonUp(0)) handlePointer(input.pointerPosition());
    for (int i = 0; i < input.touchCount(); ++i)
        if (input.touch(i).phase == engine::Touch::Phase::Ended) handlePointer(input.touch(i).position);
}

void LinkText::handlePointer(engine::Vector2 pointer) {
    if (markup_.links.empty()) return;
    ui::CanvasSystem* canvas = engine::Engine::current().subsystem<ui::CanvasSystem>();
    if (!canvas) return;
    // Two conversions: pointer to window units, then division by the element's scale to reach the
    // units of its rectangle.
    const engine::Vector2 windowPoint = pointer * canvas->pointerScale();
    for (const ui::CanvasElement& element : canvas->layout()) {
        if (element.object != &gameObject()) continue;
        if (std::optional<std::string> name = linkAt(element.rect, windowPoint / element.scale)) click(*name);
        return;
    }
}

std::optional<std::string> LinkText::linkAt(const ui::Rect& rect, engine::Vector2 point) const {
    const ui::Text* label = gameObject().getComponent<ui::Text>();
    // A font size of at least 1 keeps the line height above zero for the division below.
    const float fontSize = static_cast<float>(label ? std::max(label->fontSize, 1) : 14);
    const engine::Vector2 align =
        ui::Text::alignmentFactors(label ? label->alignment : ui::TextAlignment::UpperLeft);
    const float lineHeight = fontSize * lineHeightPerFontSize;
    const std::string_view shown = markup_.shown;

    const std::vector<Line> lines = splitLines(markup_.shown);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // The spare height is shared out by the alignment factor. With y 100, height 60, two lines of
    // 20 and a factor of 0.5, the top is 110, and a point at 135 falls in row 1, the second line.
    const float top = rect.y + (rect.height - blockHeight) * align.y;
    const float row = std::floor((point.y - top) / lineHeight);
    // Must precede the cast, since converting a negative float to an unsigned index is undefined.
    if (row < 0 || row >= static_cast<float>(lines.size())) return std::nullopt;
    const Line& line = lines[static_cast<std::size_t>(row)];
    // The block is placed by its widest line; lines start at the block's left edge, as drawn.
    float blockWidth = 0;
    for (const Line& l : lines)
        blockWidth = std::max(blockWidth, widthOf(shown.substr(l.begin, l.end - l.begin), fontSize));
    const float left = rect.x + (rect.width - blockWidth) * align.x;
    if (point.x < left) return std::nullopt;
    std::optional<std::size_t> hit;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        // Steps by whole UTF-8 characters, so a hit is always a character's first byte.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) == 0x80) continue;
        std::size_t next = i + 1;
        while (next < line.end && (static_cast<unsigned char>(shown[next]) & 0xC0) == 0x80)
            ++next;
        // Measures the whole run from the line start, so a measure that depends on neighbouring
        // characters still fits. With characters 4.4 wide, a point 6 from the left passes the
        // first and hits the second, which ends at 8.8.
        if (point.x < left + widthOf(shown.substr(line.begin, next - line.begin), fontSize)) {
            hit = i;
            break;
        }
    }
    if (!hit) return std::nullopt;
    const LinkSpan* span = markup_.linkAt(*hit);
    if (!span) return std::nullopt;
    return span->name;
}

bool LinkText::click(std::string_view linkName) {
    if (!isActiveAndEnabled()) return false;
    refresh();
    const LinkSpan* span = markup_.find(linkName);
    if (!span) return false;
    // Copied because a listener may change the text and cause a new parse, which would leave span
    // dangling.
    const std::string name = span->name;
    onLinkClicked.raise(name);
    return true;
}

bool LinkText::clickByPath(std::string_view path, std::string_view linkName) {
    const std::string where(path);
    engine::GameObject* object = nullptr;
    // The first loaded scene with an object at this path wins.
    for (engine::Scene* scene : engine::Engine::current().loadedScenes())
        if ((object = scene->find(path))) break;
    if (!object) {
        engine::Log::logWarning("LinkText: no object at \"" + where + "\"");
        return false;
    }
    LinkText* link = object->getComponent<LinkText>();
    if (!link) {
        engine::Log::logWarning("LinkText: \"" + where + "\" has no linked text");
        return false;
    }
    if (!link->click(linkName)) {
        engine::Log::logWarning("LinkText: \"" + where + "\" has no active link named \"" +
                                std::string(linkName) + "\"");
        return false;
    }
    return true;
}

void LinkText::describe(engine::TypeBuilder<LinkText>& t) {
    t.field("text", &LinkText::text)
        .field("linkColor", &LinkText::linkColor)
        .field("hoverColor", &LinkText::hoverColor)
        .field("pressedColor", &LinkText::pressedColor)
        .field("underline", &LinkText::underline);
}

} // namespace richtext
