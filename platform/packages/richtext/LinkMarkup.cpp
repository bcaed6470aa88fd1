/*
 * Splits marked-up text into plain text and a list of named spans that index into it. parse walks
 * the source from front to back, with `at` marking how much has been consumed, and builds a local
 * result that reaches `out` only on success. Each error leaves the loop before `at` moves, which
 * is how failure is recognised afterwards. linkAt and find then search the spans in order.
 */
#include "platform/packages/richtext/LinkMarkup.h"

namespace richtext {

namespace {

constexpr std::string_view openTag = "<link=\"";
constexpr std::string_view closeTag = "</link>";

} // namespace

bool LinkMarkup::parse(std::string_view source, LinkMarkup& out, std::string& error) {
    LinkMarkup result;
    std::size_t at = 0;
    while (at < source.size()) {
        std::size_t open = source.find(openTag, at);
        std::size_t strayClose = source.find(closeTag, at);
        // A closing tag ahead of the next opening tag belongs to no link, since finished links
        // were already consumed whole.
        if (strayClose != std::string_view::npos && (open == std::string_view::npos || strayClose < open)) {
            error = "a </link> without its <link=\"…\"> at byte " + std::to_string(strayClose);
            break;
        }
        if (open == std::string_view::npos) {
            result.shown.append(source.substr(at));
            at = source.size();
            break;
        }
        result.shown.append(source.substr(at, open - at));
        std::size_t nameBegin = open + openTag.size();
        std::size_t nameEnd = source.find('"', nameBegin);
        // The size test comes before the index, so a quote at the very end causes no read past it.
        if (nameEnd == std::string_view::npos || nameEnd + 1 >= source.size() || source[nameEnd + 1] != '>') {
            error = "an unfinished <link=\"…\"> at byte " + std::to_string(open);
            break;
        }
        if (nameEnd == nameBegin) {
            error = "a link without a name at byte " + std::to_string(open);
            break;
        }
        std::size_t textBegin = nameEnd + 2;
        std::size_t close = source.find(closeTag, textBegin);
        if (close == std::string_view::npos) {
            error = "the link at byte " + std::to_string(open) + " has no </link>";
            break;
        }
        std::string_view shown = source.substr(textBegin, close - textBegin);
        if (shown.find(openTag) != std::string_view::npos) {
            error = "a link inside the link at byte " + std::to_string(open);
            break;
        }
        LinkSpan span;
        span.name = std::string(source.substr(nameBegin, nameEnd - nameBegin));
        // Offsets count bytes of the shown text, not of the source: "Go " followed by the link
        // text "here" gives 3..7, with the end exclusive.
        span.begin = result.shown.size();
        result.shown.append(shown);
        span.end = result.shown.size();
        result.links.push_back(std::move(span));
        at = close + closeTag.size();
    }
    // On failure `out` carries the whole source, tags included, and no links. An empty source
    // skips the loop and succeeds.
    if (at < source.size()) {
        out.shown = std::string(source);
        out.links.clear();
        return false;
    }
    out = std::move(result);
    return true;
}

const LinkSpan* LinkMarkup::linkAt(std::size_t index) const {
    for (const LinkSpan& span : links)
        if (index >= span.begin && index < span.end) return &span;
    return nullptr;
}

const LinkSpan* LinkMarkup::find(std::string_view name) const {
    for (const LinkSpan& span : links)
        if (span.name == name) return &span;
    return nullptr;
}

} // namespace richtext
