#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

#include <functional>

namespace nav {
class NavMeshAgent;
}

namespace horse {

// Drives a horse by itself: while enabled it steers the navigation agent on its object towards its
// target along the navigation mesh, asking for a new path whenever the target has moved more than
// `repathDistance` from the last destination. When the target is cleared or destroyed the horse
// stops where it is. It picks the animal's gait by the distance left: a canter (a gallop with the
// animal's sprint on) beyond `canterDistance`, a trot closer in, a walk for the last few metres.
//
// The game may hook every follower's enable and disable (to listen for its own events while the
// follower runs); the hooks are installed once and apply to all followers.
class HorseAIFollower : public engine::Behaviour {
public:
    using Hook = std::function<void(HorseAIFollower&)>;
    // Installs the hooks called from every follower's onEnable and onDisable; empty ones remove them.
    static void setEnableHooks(Hook onEnabled, Hook onDisabled);

    engine::Ref<engine::Transform> target;
    // The horse stops this close to its target.
    float followDistance = 3.0f;
    float repathDistance = 0.5f;
    float canterDistance = 14.0f;
    float walkDistance = 6.0f;

    // Makes `newTarget` the placement the horse steers towards (null stops it).
    void SetTarget(engine::Transform* newTarget);
    engine::Transform* GetTarget() const { return target.get(); }
    // The destination last handed to the agent.
    engine::Vector3 destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

    static void describe(engine::TypeBuilder<HorseAIFollower>& t);

private:
    nav::NavMeshAgent* agent() const;

    engine::Vector3 destination_{0, 0, 0};
    bool hasDestination_ = false;
    bool warnedNoAgent_ = false;
    // A path was asked for that has not been cancelled yet.
    bool stopPending_ = false;
};

} // namespace horse
