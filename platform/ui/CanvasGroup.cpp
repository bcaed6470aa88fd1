/*
 * Answers both queries by walking from the object up through its parents on each call; nothing is
 * cached, so a changed group counts at once.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace ui {

float CanvasGroup::alphaOf(const engine::GameObject& object) {
    float alpha = 1;
    // Each alpha is clamped before multiplying, so nested groups of 0.5 and 2 give 0.5, not 1.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const CanvasGroup* group = t->gameObject().getComponent<CanvasGroup>(); group && group->enabled())
            alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    return alpha;
}

bool CanvasGroup::blocksPointerAt(const engine::GameObject& object) {
    // One enabled group that lets the pointer through decides; a nested group with blocksPointer
    // true cannot override it.
    for (const engine::Transform* t = &object.transform(); t; t = t->parent())
        if (const CanvasGroup* group = t->gameObject().getComponent<CanvasGroup>();
            group && group->enabled() && !group->blocksPointer)
            return false;
    return true;
}

void CanvasGroup::describe(engine::TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha).field("blocksPointer", &CanvasGroup::blocksPointer);
}

} // namespace ui
