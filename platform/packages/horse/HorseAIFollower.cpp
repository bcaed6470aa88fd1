/*
 * Turns a target's position into path requests for the navigation agent and a gait for the animal
 * beside it. While there is a target and an active agent, each update picks the gait anew but asks
 * for a path sparingly, comparing the target with destination_, the last goal the agent accepted.
 * A false hasDestination_ forces a fresh request, and stopPending_ remembers that a path is still
 * to be cancelled once the target goes.
 */
#include "platform/packages/horse/HorseAIFollower.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/packages/horse/Animal.h"

namespace horse {

namespace {
struct Hooks {
    HorseAIFollower::Hook enabled;
    HorseAIFollower::Hook disabled;
};
// Built on first use, so hooks can be installed at any time, even during static initialisation.
Hooks& hooks() {
    static Hooks h;
    return h;
}
} // namespace

void HorseAIFollower::setEnableHooks(Hook onEnabled, Hook onDisabled) {
    hooks().enabled = std::move(onEnabled);
    hooks().disabled = std::move(onDisabled);
}

void HorseAIFollower::SetTarget(engine::Transform* newTarget) {
    target = newTarget;
    // Makes the next path request go out even if the new target is within repathDistance of the
    // old goal.
    hasDestination_ = false;
}

nav::NavMeshAgent* HorseAIFollower::agent() const {
    return gameObject().getComponent<nav::NavMeshAgent>();
}

void HorseAIFollower::onEnable() {
    hasDestination_ = false;
    if (hooks().enabled) hooks().enabled(*this);
}

void HorseAIFollower::onDisable() {
    if (hooks().disabled) hooks().disabled(*this);
}

void HorseAIFollower::update() {
    if (!target) {
        // A cleared or destroyed target: stop rather than ride on to where it last was.
        if (stopPending_) {
            if (nav::NavMeshAgent* navigation = agent(); navigation && navigation->isActiveAndEnabled())
                navigation->resetPath();
            stopPending_ = false;
        }
        return;
    }
    nav::NavMeshAgent* navigation = agent();
    if (!navigation) {
        if (!warnedNoAgent_)
            engine::Log::logWarning("HorseAIFollower: '" + gameObject().path() +
                                    "' has no NavMeshAgent to steer");
        warnedNoAgent_ = true;
        return;
    }
    if (!navigation->isActiveAndEnabled()) return;
    const engine::Vector3 goal = target->position();
    if (Animal* animal = gameObject().getComponent<Animal>()) {
        // With the defaults, a target 25 m off leaves 22 and gives 2, 15 m leaves 12 and gives 1,
        // 8 m leaves 5 and gives 0.
        const float left = glm::length(goal - transform().position()) - followDistance;
        animal->aiGait = left > canterDistance ? 2 : (left > walkDistance ? 1 : 0);
    }
    if (hasDestination_ && glm::length(goal - destination_) <= repathDistance) return;
    navigation->stoppingDistance = followDistance;
    // Recorded only when the agent accepts, so a refused goal does not hold back the next request.
    if (navigation->setDestination(goal)) {
        destination_ = goal;
        hasDestination_ = true;
        stopPending_ = true;
    }
}

void HorseAIFollower::describe(engine::TypeBuilder<HorseAIFollower>& t) {
    t.field("target", &HorseAIFollower::target)
        .field("followDistance", &HorseAIFollower::followDistance)
        .field("repathDistance", &HorseAIFollower::repathDistance)
        .field("canterDistance", &HorseAIFollower::canterDistance)
        .field("walkDistance", &HorseAIFollower::walkDistance)
        .method("SetTarget", &HorseAIFollower::SetTarget);
}

} // namespace horse
