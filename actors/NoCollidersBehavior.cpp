/*
 * Remembers the colliders found on entry so that exit acts on that same set, even if the hierarchy
 * changes during the state.
 */
#include "actors/NoCollidersBehavior.h"

#include "platform/anim/AnimationController.h"
#include "platform/engine/GameObject.h"

void NoCollidersBehavior::onStateEnter(anim::AnimationController& controller, const anim::StateInfo&, int) {
    cap.clear();
    for (physics::Collider* c : controller.gameObject().getComponentsInChildren<physics::Collider>(false))
        cap.emplace_back(c);
    // The set is gathered even when `enter` is off, because `exit` may still need it.
    if (enter)
        for (auto& c : cap)
            if (c) c->setEnabled(false);
}

void NoCollidersBehavior::onStateExit(anim::AnimationController&, const anim::StateInfo&, int) {
    if (exit)
        for (auto& c : cap)
            if (c) c->setEnabled(true);
}
