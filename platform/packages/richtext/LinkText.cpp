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

constexpr float advancePerFontSize = 0.5f;
constexpr float lineHeightPerFontSize = 1.2f;

struct Line {
    std::size_t begin;
    std::size_t end;
};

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

} // namespace

void LinkText::awake() {
    refresh();
}

void LinkText::refresh() {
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
    const engine::Vector2 windowPoint = pointer * canvas->pointerScale();
    for (const ui::CanvasElement& element : canvas->layout()) {
        if (element.object != &gameObject()) continue;
        if (std::optional<std::string> name = linkAt(element.rect, windowPoint / element.scale)) click(*name);
        return;
    }
}

std::optional<std::string> LinkText::linkAt(const ui::Rect& rect, engine::Vector2 point) const {
    const ui::Text* label = gameObject().getComponent<ui::Text>();
    const float fontSize = static_cast<float>(label ? std::max(label->fontSize, 1) : 14);
    const engine::Vector2 align =
        ui::Text::alignmentFactors(label ? label->alignment : ui::TextAlignment::UpperLeft);
    const float advance = fontSize * advancePerFontSize;
    const float lineHeight = fontSize * lineHeightPerFontSize;

    const std::vector<Line> lines = splitLines(markup_.shown);
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const float top = rect.y + (rect.height - blockHeight) * align.y;
    const float row = std::floor((point.y - top) / lineHeight);
    if (row < 0 || row >= static_cast<float>(lines.size())) return std::nullopt;
    const Line& line = lines[static_cast<std::size_t>(row)];
    const float lineWidth = advance * static_cast<float>(line.end - line.begin);
    const float left = rect.x + (rect.width - lineWidth) * align.x;
    const float column = std::floor((point.x - left) / advance);
    if (column < 0 || column >= static_cast<float>(line.end - line.begin)) return std::nullopt;
    const LinkSpan* span = markup_.linkAt(line.begin + static_cast<std::size_t>(column));
    if (!span) return std::nullopt;
    return span->name;
}

bool LinkText::click(std::string_view linkName) {
    if (!isActiveAndEnabled()) return false;
    refresh();
    const LinkSpan* span = markup_.find(linkName);
    if (!span) return false;
    const std::string name = span->name;
    onLinkClicked.raise(name);
    return true;
}

bool LinkText::clickByPath(std::string_view path, std::string_view linkName) {
    const std::string where(path);
    engine::GameObject* object = nullptr;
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
    t.field("text", &LinkText::text);
}

} // namespace richtext
