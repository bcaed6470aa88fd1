#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace engine {
class GameObject;
}

namespace ui {

// Fades a whole panel: every graphic on this object and below it is drawn with its alpha multiplied
// by `alpha` (and by the alpha of any group further up). With `blocksPointer` false the group's
// elements let the pointer through to what lies beneath.
class CanvasGroup final : public engine::Behaviour {
public:
    float alpha = 1;
    bool blocksPointer = true;

    // The product of the alphas of the enabled groups on `object` and its ancestors (1 with none).
    static float alphaOf(const engine::GameObject& object);
    // False when an enabled group on `object` or above it lets the pointer through.
    static bool blocksPointerAt(const engine::GameObject& object);

    static void describe(engine::TypeBuilder<CanvasGroup>& t);
};

} // namespace ui
