/*
 * Takes hit points off for each hit and carries the NPC through its death. Both ways in end in
 * Damage, which either alerts the NpcAI of a survivor or latches dead_ and runs die, which goes on
 * to ragdoll when that is switched on. Event listeners run in the middle of this and may hit the
 * same NPC again, so dead_ guards the steps around them.
 */
#include "platform/packages/fpkit/CharacterDamage.h"

#include "platform/engine/GameObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/fpkit/NpcAI.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

#include <cmath>

namespace fpkit {

void CharacterDamage::describe(engine::TypeBuilder<CharacterDamage>& t) {
    t.field("hitPoints", &CharacterDamage::hitPoints)
        .field("onHit", &CharacterDamage::onHit)
        .field("onDie", &CharacterDamage::onDie)
        .field("useRagdoll", &CharacterDamage::useRagdoll)
        .field("ragdollRoot", &CharacterDamage::ragdollRoot)
        .field("ragdollMass", &CharacterDamage::ragdollMass)
        .method("Damage", &CharacterDamage::Damage);
}

void CharacterDamage::TakeDamage(const character::Damage& damage) {
    Damage(static_cast<float>(damage.damageValue));
}

void CharacterDamage::Damage(float amount) {
    // The negated test also refuses a NaN, which would otherwise stick in hitPoints. Zero and
    // negative amounts are dropped too, so Damage cannot heal.
    if (dead_ || !(amount > 0)) return;
    hitPoints -= amount;
    onHit.invoke();
    if (dead_) return; // a listener may have finished the NPC off
    if (hitPoints <= 0) {
        // Set before the listeners run: a Damage call made from onDie then returns at once, and
        // the death cannot run twice.
        dead_ = true;
        onDie.invoke();
        die();
        return;
    }
    if (auto* ai = gameObject().getComponent<NpcAI>(); ai && !ai->isDestroying()) ai->alert();
}

void CharacterDamage::die() {
    // The death listeners may already have removed the AI and the gun (they go at the end of the
    // frame); they are stopped here all the same.
    if (auto* ai = gameObject().getComponent<NpcAI>()) ai->die();
    // NpcAI::die already silences the gun on an object with an AI; this covers a gun on an object
    // without one.
    if (auto* gun = gameObject().getComponent<NpcAttack>()) gun->setFiring(false);
    if (auto* agent = gameObject().getComponent<nav::NavMeshAgent>(); agent && !agent->isDestroying()) {
        if (agent->isActiveAndEnabled()) agent->setIsStopped(true);
    }
    if (useRagdoll) ragdoll();
}

void CharacterDamage::ragdoll() {
    engine::Transform& root = ragdollRoot ? *ragdollRoot : transform();
    // The standing body gives way to the falling parts.
    for (auto* collider : gameObject().getComponents<physics::Collider>())
        collider->setEnabled(false);
    if (auto* agent = gameObject().getComponent<nav::NavMeshAgent>(); agent && !agent->isDestroying())
        agent->setEnabled(false);
    if (auto* body = gameObject().getComponent<physics::Rigidbody>(); body && !body->isDestroying())
        body->setEnabled(false);

    // The largest part is the core the others hang from.
    std::vector<engine::Transform*> parts(root.children().begin(), root.children().end());
    engine::Transform* core = nullptr;
    // Starting below zero lets a part scaled flat, with volume 0, still become the core. On a tie
    // the earlier child stays.
    float largest = -1;
    for (engine::Transform* part : parts) {
        const engine::Vector3 s = part->lossyScale();
        // Mirrored parts have a negative scale product: (-1, 2, 1) must count as 2.
        const float volume = std::abs(s.x * s.y * s.z);
        if (volume > largest) {
            largest = volume;
            core = part;
        }
    }
    if (!core) return;
    physics::Rigidbody* coreBody = nullptr;
    // All bodies are set up before any hinge, because the core may be any child and the joints
    // need its body.
    for (engine::Transform* part : parts) {
        engine::GameObject& g = part->gameObject();
        if (!g.getComponent<physics::Collider>())
            g.addComponent<physics::BoxCollider>().size = {0.85f, 0.85f, 0.85f};
        auto* body = g.getComponent<physics::Rigidbody>();
        if (!body) body = &g.addComponent<physics::Rigidbody>();
        body->isKinematic = false;
        // With ragdollMass 4 the core weighs 8 and each other part 2.
        body->mass = ragdollMass * (part == core ? 2.0f : 0.5f);
        body->angularDrag = 2;
        if (part == core) coreBody = body;
    }
    for (engine::Transform* part : parts) {
        if (part == core) continue;
        auto& joint = part->gameObject().addComponent<physics::HingeJoint>();
        joint.connectedBody = coreBody;
        // Limbs hang from their end nearest the core.
        const engine::Vector3 towardCore = part->inverseTransformPoint(core->position());
        // The anchor is in the part's own space, where a part one unit long ends at y = 0.5 and
        // -0.5. A core at local (0.1, 1.2, 0) gives the upper end.
        joint.anchor = engine::Vector3(0, towardCore.y >= 0 ? 0.5f : -0.5f, 0);
        joint.axis = {1, 0, 0};
    }
    // A little shove backwards, as from the killing shot.
    coreBody->addForce(-transform().forward() * 6.0f + engine::Vector3(0, 2, 0),
                       physics::ForceMode::VelocityChange);
}

} // namespace fpkit
