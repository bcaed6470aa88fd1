/*
 * Links an agent component to the navigation system and to its entry in the Detour crowd. Enabling
 * hands the agent over and disabling takes it out; in between, destination, stop and warp calls
 * act through system_ and crowdIndex_, which are tested before the crowd is touched. The flags
 * kept here answer path queries when the crowd's own target state cannot, as after arrival or
 * while stopped.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavigationSystem.h"

#include <DetourCrowd.h>

#include <cmath>

namespace nav {

namespace {
bool finite(const engine::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

NavMeshAgent::~NavMeshAgent() {
    if (system_) system_->removeAgent(*this);
}

void NavMeshAgent::onEnable() {
    if (NavigationSystem* system = NavigationSystem::current()) {
        system->addAgent(*this);
    } else {
        engine::Log::logWarning("NavMeshAgent on " + gameObject().path() +
                                ": no navigation system is installed");
    }
}

void NavMeshAgent::onDisable() {
    if (system_) system_->removeAgent(*this);
    hasDestination_ = false;
    arrived_ = false;
    partial_ = false;
}

bool NavMeshAgent::setDestination(const engine::Vector3& target) {
    if (!system_ || !finite(target)) return false;
    // crowdIndex_ is read after this call, so an index given to the agent during the build counts.
    system_->ensureBuilt();
    if (crowdIndex_ < 0) return false;
    const engine::Vector3 previous = destination_;
    const bool had = hasDestination_;
    // requestDestination receives just the agent, so the new target is stored first and the old
    // one is put back on refusal.
    destination_ = target;
    hasDestination_ = true;
    if (!system_->requestDestination(*this)) {
        destination_ = previous;
        hasDestination_ = had;
        return false;
    }
    return true;
}

void NavMeshAgent::resetPath() {
    hasDestination_ = false;
    arrived_ = false;
    partial_ = false;
    if (system_ && crowdIndex_ >= 0 && system_->crowd_) {
        system_->crowd_->resetMoveTarget(crowdIndex_);
        // Resetting the target also drops the zero-velocity request that holds a stopped agent, so
        // it is made again.
        if (stopped_) {
            const float still[3] = {0, 0, 0};
            system_->crowd_->requestMoveVelocity(crowdIndex_, still);
        }
    }
}

bool NavMeshAgent::warp(const engine::Vector3& position) {
    if (!system_) return false;
    system_->ensureBuilt();
    if (!system_->place(*this, position)) return false;
    // The old path began at the old place, so it is searched again from here. A refusal does not
    // change the result, which reports the placing.
    if (hasDestination_ && !arrived_) system_->requestDestination(*this);
    return true;
}

void NavMeshAgent::setIsStopped(bool stopped) {
    if (stopped_ == stopped) return;
    stopped_ = stopped;
    if (!system_ || crowdIndex_ < 0 || !system_->crowd_) return;
    // A velocity request replaces the path target in the crowd. That is why going again has to
    // request the destination anew.
    if (stopped) {
        const float still[3] = {0, 0, 0};
        system_->crowd_->requestMoveVelocity(crowdIndex_, still);
    } else if (hasDestination_ && !arrived_) {
        system_->requestDestination(*this);
    } else {
        system_->crowd_->resetMoveTarget(crowdIndex_);
    }
}

bool NavMeshAgent::pathPending() const {
    if (!system_ || crowdIndex_ < 0 || !hasDestination_ || arrived_ || stopped_ || !system_->crowd_)
        return false;
    const dtCrowdAgent* a = system_->crowd_->getAgent(crowdIndex_);
    return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
    if (!system_ || crowdIndex_ < 0 || !hasDestination_ || !system_->crowd_) return false;
    // The crowd may hold no path target in these two states, so its target state is not asked.
    if (arrived_ || stopped_) return true;
    return system_->crowd_->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (!system_ || crowdIndex_ < 0 || !hasDestination_ || !system_->crowd_)
        return NavMeshPathStatus::PathInvalid;
    if (!arrived_ && !stopped_) {
        const dtCrowdAgent* a = system_->crowd_->getAgent(crowdIndex_);
        // While a search is still running neither state matches, and the remembered partial_
        // decides below.
        if (a->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::PathInvalid;
        if (a->targetState == DT_CROWDAGENT_TARGET_VALID)
            return a->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    }
    return partial_ ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
    return system_ ? system_->remainingDistance(*this) : 0.0f;
}

engine::Vector3 NavMeshAgent::velocity() const {
    if (!system_ || crowdIndex_ < 0 || !system_->crowd_) return {0, 0, 0};
    const float* v = system_->crowd_->getAgent(crowdIndex_)->vel;
    return {v[0], v[1], v[2]};
}

} // namespace nav
