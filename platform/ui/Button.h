#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

#include <functional>

namespace ui {

// A clickable element. Its rectangle is its object's; the graphics on the object and below it draw
// it (without any, the window draws a plain button face). The pointer released over it, a touch
// ending over it, or a press by object path (Input::pressByPath) presses it.
class Button final : public engine::Behaviour {
public:
    bool interactable = true;
    // Scene listeners first, then the ones added in code with onClick.addListener.
    engine::SceneEvent onClick;
    // Face colour when the button has no graphic of its own.
    engine::Color faceColor{0.85f, 0.85f, 0.85f, 1};

    // Whether a press would reach the listeners now: interactable, enabled, object active.
    bool canPress() const;
    // Raises onClick when canPress(); returns whether it did.
    bool press();

    static void describe(engine::TypeBuilder<Button>& t);
};

} // namespace ui
