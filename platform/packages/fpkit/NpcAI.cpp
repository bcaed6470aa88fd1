/*
 * Runs an NPC's state machine and steers its agent, gun and animator from it. update advances the
 * timers each frame and calls think at intervals; think looks for the target, picks a state
 * through setState and sends the agent off through chase. Between looks, an attacking NPC still
 * turns and aims every frame. setState must come before chase, because it releases an agent that
 * was halted for attacking.
 */
#include "platform/packages/fpkit/NpcAI.h"

#include "platform/anim/AnimationController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/fpkit/NpcAttack.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <cmath>

namespace fpkit {

namespace {

bool partOf(const engine::Transform& t, const engine::Transform& root) {
    return t.isChildOf(root);
}

// Drops the height, so bearings are compared on the ground plane.
engine::Vector3 flat(engine::Vector3 v) {
    v.y = 0;
    return v;
}

} // namespace

void NpcAI::describe(engine::TypeBuilder<NpcAI>& t) {
    t.field("target", &NpcAI::target)
        .field("targetToDamage", &NpcAI::targetToDamage)
        .field("targetTag", &NpcAI::targetTag)
        .field("isEnemyShooter", &NpcAI::isEnemyShooter)
        .field("sightRange", &NpcAI::sightRange)
        .field("fieldOfView", &NpcAI::fieldOfView)
        .field("closeRange", &NpcAI::closeRange)
        .field("attackRange", &NpcAI::attackRange)
        .field("eyeHeight", &NpcAI::eyeHeight)
        .field("targetHeight", &NpcAI::targetHeight)
        .field("loseTargetTime", &NpcAI::loseTargetTime)
        .field("searchTime", &NpcAI::searchTime)
        .field("thinkInterval", &NpcAI::thinkInterval)
        .field("turnSpeed", &NpcAI::turnSpeed)
        .field("sightMask", &NpcAI::sightMask)
        .method("AssignAITarget", &NpcAI::AssignAITarget)
        .method("Alert", &NpcAI::alert);
}

// Null clears the target; targetToDamage stays as it was either way.
void NpcAI::AssignAITarget(engine::Transform* currentTarget) {
    target = currentTarget ? &currentTarget->gameObject() : nullptr;
}

// Null for a disabled or inactive agent too, so callers need only one check before giving orders.
nav::NavMeshAgent* NpcAI::agent() const {
    auto* a = gameObject().getComponent<nav::NavMeshAgent>();
    return a && a->isActiveAndEnabled() ? a : nullptr;
}

// Unlike agent, this still returns a disabled gun, so its firing flag can be cleared.
NpcAttack* NpcAI::attack() const {
    auto* a = gameObject().getComponent<NpcAttack>();
    return a && !a->isDestroying() ? a : nullptr;
}

bool NpcAI::sightBlocked() const {
    if (!target) return true;
    const engine::Vector3 eye = transform().position() + engine::Vector3(0, eyeHeight, 0);
    const engine::Vector3 aim = target->transform().position() + engine::Vector3(0, targetHeight, 0);
    const engine::Vector3 toAim = aim - eye;
    const float distance = glm::length(toAim);
    // The eye is practically at the aim point, and a ray this short has no usable direction.
    if (distance < 1e-4f) return false;
    for (const physics::RaycastHit& hit :
         physics::Physics::raycastAll(eye, toAim, distance, sightMask, physics::QueryTriggers::Ignore)) {
        const engine::Transform& struck = hit.collider->transform();
        if (partOf(struck, transform())) continue;
        // The first hit that is not the NPC's own body decides, so the loop depends on hits
        // arriving nearest first.
        return !partOf(struck, target->transform());
    }
    // A ray that meets nothing counts as clear, so a target without colliders can be seen.
    return false;
}

bool NpcAI::canSeeTarget() const {
    if (!target || !target->activeInHierarchy()) return false;
    const engine::Vector3 toTarget = target->transform().position() - transform().position();
    const float distance = glm::length(toTarget);
    if (distance > sightRange) return false;
    if (distance > closeRange) {
        const engine::Vector3 ahead = flat(transform().forward());
        const engine::Vector3 there = flat(toTarget);
        // A target straight above or below has no bearing on the ground, so the view angle is not
        // tested.
        if (glm::length(ahead) > 1e-4f && glm::length(there) > 1e-4f) {
            const float cosine = glm::dot(glm::normalize(ahead), glm::normalize(there));
            // Half the angle lies on either side: 140 degrees gives cos 70, about 0.34. A target
            // 60 degrees off (0.5) passes, one 80 degrees off (0.17) fails.
            if (cosine < std::cos(fieldOfView * 0.5f * engine::math::degToRad)) return false;
        }
    }
    bool blocked = sightBlocked();
    // An enemy shooter keeps its target through cover.
    if (blocked && isEnemyShooter) blocked = false;
    return !blocked;
}

void NpcAI::start() {
    home_ = transform().position();
    // Spread a crowd's looks over the interval.
    const float spreadOver = static_cast<float>(handle().slot % 97) * 0.618034f;
    thinkTimer_ = thinkInterval * (spreadOver - std::floor(spreadOver));
    if (auto* animator = gameObject().getComponent<anim::AnimationController>()) {
        // Looked up once here; a negative index makes animate skip that parameter.
        speedParameter_ = animator->parameterIndex("Speed");
        attackingParameter_ = animator->parameterIndex("Attacking");
    }
}

void NpcAI::findTarget(float dt) {
    findTimer_ -= dt;
    if (findTimer_ > 0) return;
    // Reset before the search, so a fruitless one also waits a second. The timer starts at 0,
    // which makes the first search immediate.
    findTimer_ = 1;
    for (engine::GameObject* candidate : engine::GameObject::findGameObjectsWithTag(targetTag))
        if (candidate->activeInHierarchy()) {
            target = candidate;
            if (!targetToDamage) targetToDamage = candidate;
            return;
        }
}

void NpcAI::animate() {
    if (speedParameter_ < 0 && attackingParameter_ < 0) return;
    auto* animator = gameObject().getComponent<anim::AnimationController>();
    if (!animator) return;
    if (speedParameter_ >= 0) {
        const nav::NavMeshAgent* a = agent();
        animator->setFloat(speedParameter_, a ? glm::length(a->velocity()) : 0.0f);
    }
    if (attackingParameter_ >= 0) animator->setBool(attackingParameter_, state_ == NpcState::Attacking);
}

void NpcAI::update() {
    if (state_ == NpcState::Dead) return;
    const float dt = engine::Engine::current().time().deltaTime();
    // visible_ is the result of the last look, so this time grows between looks as well.
    if (!visible_) unseenFor_ += dt;
    if (state_ == NpcState::Searching) searchingFor_ += dt;
    repathTimer_ -= dt;
    thinkTimer_ -= dt;
    if (!target && !targetTag.empty()) findTarget(dt);
    if (thinkTimer_ <= 0) {
        // Adding the interval keeps the rhythm: a timer at -0.05 becomes 0.15. After a long frame,
        // -0.5 becomes -0.3 and is set to 0.2 below, so there is at most one look a frame. An
        // interval of 0 means a look every frame.
        thinkTimer_ += thinkInterval > 0 ? thinkInterval : dt;
        if (thinkTimer_ <= 0) thinkTimer_ = thinkInterval;
        think();
    }
    if (state_ == NpcState::Attacking && target) {
        faceTarget(dt);
        if (NpcAttack* gun = attack())
            gun->setAimPoint(target->transform().position() + engine::Vector3(0, targetHeight, 0));
    }
    animate();
}

void NpcAI::think() {
    if (!target) {
        visible_ = false;
        // The walk home is ordered once, on the change to Idle.
        if (state_ != NpcState::Idle) {
            setState(NpcState::Idle);
            chase(home_);
        }
        return;
    }
    visible_ = canSeeTarget();
    const engine::Vector3 there = target->transform().position();
    if (visible_) {
        lastKnown_ = there;
        unseenFor_ = 0;
        if (engine::math::distance(transform().position(), there) <= attackRange) {
            setState(NpcState::Attacking);
        } else {
            setState(NpcState::Chasing);
            chase(there);
        }
        return;
    }
    switch (state_) {
    case NpcState::Attacking:
    case NpcState::Chasing:
        // An attacker drops to Chasing at the first look that fails, which also stops its fire.
        // With the defaults it searches after 3 s unseen and heads home about 6 s later.
        if (unseenFor_ < loseTargetTime) {
            setState(NpcState::Chasing);
            chase(lastKnown_);
        } else {
            setState(NpcState::Searching);
            searchingFor_ = 0;
            chase(lastKnown_);
        }
        break;
    case NpcState::Searching:
        if (searchingFor_ >= searchTime) {
            setState(NpcState::Idle);
            chase(home_);
        }
        break;
    default:
        break;
    }
}

void NpcAI::alert() {
    if (state_ == NpcState::Dead || !target) return;
    lastKnown_ = target->transform().position();
    // Restarts the full loseTargetTime, so the next failed look does not end the chase at once.
    unseenFor_ = 0;
    if (state_ != NpcState::Attacking) {
        setState(NpcState::Chasing);
        chase(lastKnown_);
    }
}

// Dead is final: update and alert both return early in that state, and nothing else leaves it.
void NpcAI::die() {
    setState(NpcState::Dead);
    visible_ = false;
}

void NpcAI::setState(NpcState state) {
    // The gun and agent get their orders only on a real change, so calling this at every look is
    // cheap.
    if (state_ == state) return;
    state_ = state;
    if (NpcAttack* gun = attack()) gun->setFiring(state == NpcState::Attacking);
    if (nav::NavMeshAgent* a = agent()) {
        a->setIsStopped(state == NpcState::Attacking || state == NpcState::Dead);
        if (state == NpcState::Dead) a->resetPath();
    }
    // Forgetting the old goal makes the next chase ask for a path even if the target has not
    // moved.
    if (state != NpcState::Chasing && state != NpcState::Searching && state != NpcState::Idle)
        lastDestination_ = engine::Vector3(1e9f);
}

void NpcAI::chase(const engine::Vector3& where) {
    nav::NavMeshAgent* a = agent();
    if (!a) return;
    // Ask for a new path only when the goal moved or now and then, not every look.
    if (engine::math::distance(where, lastDestination_) < 0.75f && repathTimer_ > 0) return;
    // A refused destination is not remembered, so the next call tries again.
    if (a->setDestination(where)) {
        lastDestination_ = where;
        repathTimer_ = 0.5f;
    }
}

// The caller makes sure there is a target. Turning on the flattened direction keeps the NPC
// upright; at 360 degrees a second, a frame of 1/60 s turns it by up to 6.
void NpcAI::faceTarget(float dt) {
    const engine::Vector3 there = flat(target->transform().position() - transform().position());
    if (glm::length(there) < 1e-4f) return;
    const engine::Quaternion look = engine::math::lookRotation(glm::normalize(there));
    transform().setRotation(engine::math::rotateTowards(transform().rotation(), look, turnSpeed * dt));
}

void NpcAI::onDisable() {
    // The gun updates on its own and would keep firing at its last aim point.
    if (NpcAttack* gun = attack()) gun->setFiring(false);
}

} // namespace fpkit
