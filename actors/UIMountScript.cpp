/*
 * Cross-fades one text label between two colours, chosen by whether a mount is passed in. Every
 * step tests the label first, so an unset one makes the calls do nothing.
 */
#include "actors/UIMountScript.h"

#include "platform/ui/Text.h"

void UIMountScript::start() {
    // The fade colours are the colours shown: the text's own colour must not tint them.
    if (ui::Text* label = text.get()) label->color = engine::Color::white();
    // Zero seconds, so the prompt begins at FadeOut instead of fading down from the white set
    // above.
    Fade_Out(0);
}

void UIMountScript::ShowMountText(engine::GameObject* mount) {
    if (mount)
        Fade_In(time);
    else
        Fade_Out(time);
}

void UIMountScript::Fade_In(float t) {
    // The last argument includes alpha in the fade: the default colours are both white and differ
    // only in alpha, so without it nothing would change.
    if (ui::Text* label = text.get()) label->crossFadeColor(Fadein, t, false, true);
}

void UIMountScript::Fade_Out(float t) {
    if (ui::Text* label = text.get()) label->crossFadeColor(FadeOut, t, false, true);
}

void UIMountScript::describe(engine::TypeBuilder<UIMountScript>& t) {
    t.field("text", &UIMountScript::text)
        .field("time", &UIMountScript::time)
        .field("FadeOut", &UIMountScript::FadeOut)
        .field("Fadein", &UIMountScript::Fadein)
        .method("ShowMountText", &UIMountScript::ShowMountText)
        .method("Fade_In", &UIMountScript::Fade_In)
        .method("Fade_Out", &UIMountScript::Fade_Out);
}
