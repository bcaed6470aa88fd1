/*
 * Selects an idle pose by switching on one animator bool, and answers hits by removing physics
 * components and firing a trigger. start() stores the animator that TakeDamage() uses later; the
 * damage value is never read.
 */
#include "actors/civillian.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

void civillian::describe(engine::TypeBuilder<civillian>& t) {
    t.base<character::CharacterBase>()
        .field("_civillainType", &civillian::_civillainType)
        .field("anim", &civillian::anim);
}

const char* civillian::poseName(CivillianType type) {
    switch (type) {
    case CivillianType::sweep:
        return "sweep";
    case CivillianType::guard:
        return "guard";
    case CivillianType::sitTalk:
        return "sitTalk";
    case CivillianType::talk:
        return "talk";
    case CivillianType::blackSmith:
        return "blackSmith";
    }
    // A value outside the enum, such as 5, matches no case and gets the sweep pose.
    return "sweep";
}

void civillian::start() {
    anim = gameObject().getComponent<anim::AnimationController>();
    if (anim) anim->setBool(poseName(_civillainType), true);
}

void civillian::TakeDamage(const character::Damage& /*damage*/, bool /*hitReaction*/) {
    // A component already being destroyed can still be found, so a second hit before it is gone
    // must not destroy it again.
    if (auto* body = gameObject().getComponent<physics::Rigidbody>(); body && !body->isDestroying())
        engine::destroy(body);
    if (auto* capsule = gameObject().getComponent<physics::CapsuleCollider>();
        capsule && !capsule->isDestroying())
        engine::destroy(capsule);
    if (anim) anim->setTrigger("hit");
}
