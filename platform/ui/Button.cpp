/*
 * Guards a button's click event with one check, which the canvas system also uses to pick or
 * refuse a button.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"

namespace ui {

bool Button::canPress() const {
    return interactable && isActiveAndEnabled() && !isDestroying();
}

bool Button::press() {
    // A refused press raises nothing and returns false.
    if (!canPress()) return false;
    onClick.invoke();
    return true;
}

void Button::describe(engine::TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("faceColor", &Button::faceColor)
        .method("Press", &Button::press);
}

} // namespace ui
