#pragma once

#include "ads/HyperLinkDetails.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

namespace richtext {
class LinkText;
}

// Opens the address of a link when the player taps it in the rich text on the same object. Listens
// from its first frame until it is first disabled, and not again after that.
class HrefManager final : public engine::Behaviour {
public:
    std::vector<HyperLinkDetails> hyperLinkDetails;

    // Opens the address of the first link with this name; a name without an entry is ignored, and an
    // address the game may not open is refused with a logged error.
    void OnHrefClick(const std::string& hrefName);

    void start() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<HrefManager>& t);

private:
    engine::Ref<richtext::LinkText> link_;
    bool listening_ = false;
};
