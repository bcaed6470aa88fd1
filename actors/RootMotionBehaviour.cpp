/*
 * Writes the controller's root motion flag only on entering and leaving a state. Nothing is saved
 * on entry, so leaving applies a fixed setting rather than the earlier one.
 */
#include "actors/RootMotionBehaviour.h"

#include "platform/anim/AnimationController.h"

void RootMotionBehaviour::onStateEnter(anim::AnimationController& controller, const anim::StateInfo&, int) {
    if (OnEnter) controller.applyRootMotion = RootMotionOnEnter;
}

void RootMotionBehaviour::onStateExit(anim::AnimationController& controller, const anim::StateInfo&, int) {
    if (OnExit) controller.applyRootMotion = RootMotionOnExit;
}
