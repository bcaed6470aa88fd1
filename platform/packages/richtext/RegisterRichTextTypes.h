#pragma once

namespace richtext {

// Registers the linked-text component for scene files.
void registerRichTextTypes();

} // namespace richtext
