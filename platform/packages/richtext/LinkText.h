#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/richtext/LinkMarkup.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace richtext {

// A text with inline links, `<link="name">shown text</link>`, on an object with a ui::Text. The
// ui::Text shows the text without the markup; clicking (or tapping) the shown text of a link
// raises onLinkClicked with the link's name. Tests click a link by object path and name.
//
// Where a character sits is worked out from the ui::Text's rectangle, font size and alignment as the
// window places text (the block of lines by its widest line, each line from the block's left edge,
// lines one font size apart). Widths come from the text measure: the window installs its font's;
// without one every character is 0.44 font sizes wide. Lines break only at line breaks, so linked
// texts keep their lines short enough not to wrap.
class LinkText final : public engine::Behaviour {
public:
    // The text with its link markup. Malformed markup is logged once and shown as written.
    std::string text;
    // How the window draws a link's shown text: in its own colour, underlined, lighter under the
    // pointer and darker while pressed, so a link stands out from the sentence around it.
    engine::Color linkColor{1.0f, 0.62f, 0.25f, 1};
    engine::Color hoverColor{1.0f, 0.80f, 0.45f, 1};
    engine::Color pressedColor{0.80f, 0.42f, 0.15f, 1};
    bool underline = true;

    engine::Event<const std::string&> onLinkClicked;

    // The width in canvas pixels of a run of text at a font size.
    using Measure = std::function<float(std::string_view text, float fontSize)>;
    // Replaces the text measure (null restores the built-in one).
    static void setMeasure(Measure measure);

    // Raises onLinkClicked for the link with this name, as a click on its shown text does; false
    // (and nothing raised) when the text has no such link or the component is not active.
    bool click(std::string_view linkName);
    // Clicks the link named `linkName` of the LinkText on the object at `path` in a loaded scene;
    // false with a logged warning when there is no such object, component or link.
    static bool clickByPath(std::string_view path, std::string_view linkName);

    // The link under a point of the text's rectangle (canvas pixels), if any.
    std::optional<std::string> linkAt(const ui::Rect& rect, engine::Vector2 point) const;
    const LinkMarkup& markup() const { return markup_; }

    void awake() override;
    void update() override;

    static void describe(engine::TypeBuilder<LinkText>& t);

private:
    void refresh();
    void handlePointer(engine::Vector2 pointer);

    LinkMarkup markup_;
    std::string parsedFrom_;
    bool parsed_ = false;
};

} // namespace richtext
