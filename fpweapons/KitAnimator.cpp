#include "fpweapons/KitAnimator.h"

#include "platform/engine/GameObject.h"

KitAnimator::KitAnimator(engine::GameObject* owner) : owner_(owner) {}

void KitAnimator::setBool(const std::string&, bool) {}

void KitAnimator::setFloat(const std::string&, float, float, float) {}
