#pragma once

#include "platform/anim/StateBehaviour.h"
#include "platform/engine/Reflection.h"

// A state behaviour that switches the controller's root motion per state: on entry, if `OnEnter`,
// to `RootMotionOnEnter`; on exit, if `OnExit`, to `RootMotionOnExit`.
class RootMotionBehaviour : public anim::StateBehaviour {
public:
    bool OnEnter = false;
    bool RootMotionOnEnter = false;
    bool OnExit = false;
    bool RootMotionOnExit = false;

    void onStateEnter(anim::AnimationController& controller, const anim::StateInfo& state,
                      int layer) override;
    void onStateExit(anim::AnimationController& controller, const anim::StateInfo& state, int layer) override;

    static void describe(engine::TypeBuilder<RootMotionBehaviour>& t) {
        t.field("OnEnter", &RootMotionBehaviour::OnEnter)
            .field("RootMotionOnEnter", &RootMotionBehaviour::RootMotionOnEnter)
            .field("OnExit", &RootMotionBehaviour::OnExit)
            .field("RootMotionOnExit", &RootMotionBehaviour::RootMotionOnExit);
    }
};
