#pragma once

#include "platform/anim/StateBehaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/physics/Collider.h"

#include <vector>

// A state behaviour that switches the animated object's colliders off for a state: on entry it
// gathers every collider on the object and its active children into `cap` and, if `enter`, disables
// them; on exit, if `exit`, it enables every collider of `cap` (the set gathered at entry).
class NoCollidersBehavior : public anim::StateBehaviour {
public:
    bool enter = false;
    bool exit = false;
    std::vector<engine::Ref<physics::Collider>> cap;

    void onStateEnter(anim::AnimationController& controller, const anim::StateInfo& state,
                      int layer) override;
    void onStateExit(anim::AnimationController& controller, const anim::StateInfo& state, int layer) override;

    static void describe(engine::TypeBuilder<NoCollidersBehavior>& t) {
        t.field("enter", &NoCollidersBehavior::enter).field("exit", &NoCollidersBehavior::exit);
    }
};
