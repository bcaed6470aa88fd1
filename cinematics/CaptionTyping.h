#pragma once

#include "cinematics/StateText.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace audio {
class AudioSource;
}
namespace ui {
class Text;
}

namespace Zell::CutScene {

// Seconds of game time after each typed character.
inline constexpr float CharacterTypingTime = 0.03f;

// How a caption field is typed into.
struct CaptionTyping {
    // Plays from the start of each caption's wait before typing until its last character is typed.
    engine::Ref<audio::AudioSource> typeSound;
    // Writes "Text Cleared At Start " and "Text Cleared AT End" to the log as the field is cleared.
    bool logClears = false;
};

// Clears `field`, then for each caption in turn: waits its TimeBeforeShow, appends its characters
// one by one with CharacterTypingTime after each, waits its TimeToShow and clears the field again.
// A character is one UTF-8 code point, so letters beyond ASCII are never shown half-typed. A field
// that is not set is skipped over, with the same timing.
engine::Routine TypeCaptions(std::vector<StateText> texts, engine::Ref<ui::Text> field, CaptionTyping typing);

// The length in bytes of the UTF-8 sequence that starts `text` at `at` (1 for a stray byte).
std::size_t utf8SequenceLength(std::string_view text, std::size_t at);

} // namespace Zell::CutScene
