/*
 * Enters LinkText in the engine's type registry under the name given here.
 */
#include "platform/packages/richtext/RegisterRichTextTypes.h"

#include "platform/engine/Reflection.h"
#include "platform/packages/richtext/LinkText.h"

namespace richtext {

void registerRichTextTypes() {
    engine::registerType<LinkText>("LinkText");
}

} // namespace richtext
