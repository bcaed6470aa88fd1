/*
 * Types captions into a text field from a coroutine that suspends between characters. The typing
 * loop asks utf8SequenceLength how many bytes to append next, then moves on by the same amount.
 * The field and the sound are fetched through their references at each use, so the waits run on
 * even when either is unset.
 */
#include "cinematics/CaptionTyping.h"

#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/ui/Text.h"

namespace Zell::CutScene {

namespace {

void setField(const engine::Ref<ui::Text>& field, std::string text) {
    if (ui::Text* t = field.get()) t->text = std::move(text);
}

} // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    // The lead byte gives the length: 0xC3 yields 2, 0xE2 yields 3 and 0xF0 yields 4, while 0xF8
    // and above fall to the next branch and count as 1.
    if (lead >= 0xF0 && lead < 0xF8)
        length = 4;
    else if (lead >= 0xE0)
        length = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        length = 2;
    // A sequence cut short by the end of the text counts as one byte, so the caller still advances
    // and never steps past the end.
    if (at + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 1;
    return length;
}

engine::Routine TypeCaptions(std::vector<StateText> texts, engine::Ref<ui::Text> field,
                             CaptionTyping typing) {
    if (typing.logClears) engine::Log::log("Text Cleared At Start ");
    setField(field, "");
    for (const StateText& caption : texts) {
        if (audio::AudioSource* sound = typing.typeSound.get()) sound->play();
        co_await engine::WaitForSeconds{caption.TimeBeforeShow};
        // The view stays valid across the waits because texts is a by-value parameter kept in the
        // coroutine's frame.
        const std::string_view text = caption.sText;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t length = utf8SequenceLength(text, at);
            if (ui::Text* t = field.get()) t->text.append(text.substr(at, length));
            at += length;
            co_await engine::WaitForSeconds{CharacterTypingTime};
        }
        if (audio::AudioSource* sound = typing.typeSound.get()) sound->stop();
        co_await engine::WaitForSeconds{caption.TimeToShow};
        if (typing.logClears) engine::Log::log("Text Cleared AT End");
        setField(field, "");
    }
}

} // namespace Zell::CutScene
