#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace richtext {

// One link inside a text: its name and where its shown text sits in the shown string.
struct LinkSpan {
    std::string name;
    std::size_t begin = 0; // first byte of the shown text
    std::size_t end = 0;   // one past its last byte
};

// A text with inline links, `Read our <link="privacy">privacy policy</link>.`, split into the text
// that is shown and the links inside it. Links do not nest; a link name may not be empty.
struct LinkMarkup {
    std::string shown;
    std::vector<LinkSpan> links;

    // Parses the markup; false with `error` saying where when it is malformed. Then the whole text
    // is shown as written, without links, so nothing the author wrote is lost.
    static bool parse(std::string_view source, LinkMarkup& out, std::string& error);
    // The name of the link whose shown text holds this byte, or null.
    const LinkSpan* linkAt(std::size_t index) const;
    const LinkSpan* find(std::string_view name) const;
};

} // namespace richtext
