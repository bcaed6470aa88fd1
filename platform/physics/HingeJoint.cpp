/*
 * Enters the joint into the physics system on enable and takes it out on disable or destroy, while
 * the queries read the constraint held in entry_.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsSystem.h"

namespace physics {

bool HingeJoint::isHolding() const {
    return entry_ && entry_->constraint;
}

float HingeJoint::angle() const {
    if (!isHolding()) return 0;
    // Bullet reports radians; a quarter turn of about 1.571 becomes 90.
    return entry_->constraint->getHingeAngle() * engine::math::radToDeg;
}

void HingeJoint::onEnable() {
    if (PhysicsSystem* system = PhysicsSystem::find()) system->addJoint(*this);
}

void HingeJoint::onDisable() {
    if (PhysicsSystem::alive(system_)) system_->removeJoint(*this);
}

void HingeJoint::onDestroy() {
    if (PhysicsSystem::alive(system_)) system_->removeJoint(*this);
}

} // namespace physics
