#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Reflection.h"

#include <string>

// A named link of a rich text and the address it opens. The address is a web or store address, or
// "settings:KEY" for an address kept under KEY in the store settings (the privacy page).
struct HyperLinkDetails {
    std::string hyperlinkName;
    std::string hyperlinkURL;

    static void describe(engine::TypeBuilder<HyperLinkDetails>& t) {
        t.field("hyperlinkName", &HyperLinkDetails::hyperlinkName)
            .field("hyperlinkURL", &HyperLinkDetails::hyperlinkURL);
    }
};
