/*
 * Passes parameter changes to an animation controller found under the owner, but only for names
 * that controller has.
 */
#include "fpweapons/KitAnimator.h"

#include "platform/anim/AnimationController.h"
#include "platform/engine/GameObject.h"

KitAnimator::KitAnimator(engine::GameObject* owner) {
    // A null owner leaves controller_ empty; found() then returns false and both setters do
    // nothing.
    if (owner) controller_ = owner->getComponentInChildren<anim::AnimationController>(true);
}

void KitAnimator::setBool(const std::string& parameter, bool value) {
    if (controller_ && controller_->hasParameter(parameter)) controller_->setBool(parameter, value);
}

void KitAnimator::setFloat(const std::string& parameter, float value, float dampTime, float deltaTime) {
    if (controller_ && controller_->hasParameter(parameter))
        controller_->setFloat(parameter, value, dampTime, deltaTime);
}

bool KitAnimator::found() const {
    return static_cast<bool>(controller_);
}
