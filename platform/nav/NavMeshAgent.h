#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/nav/NavMeshPath.h"

namespace nav {

class NavigationSystem;

// Walks its object over the navigation mesh, in a crowd with the other agents (they steer around
// each other). The navigation system moves the object's transform once a frame, in scaled time, so
// agents stand still while the game is paused; with updateRotation the object also turns toward
// where it is going, at most angularSpeed degrees a second.
//
// A disabled agent (or one on an inactive object) leaves the crowd, forgets its path and does not
// move. Moving the object's transform by hand puts the agent at the new place and keeps its
// destination.
class NavMeshAgent : public engine::Behaviour {
public:
    // Metres a second, metres a second squared, degrees a second, metres.
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;
    // The agent stops this close to its destination.
    float stoppingDistance = 0.0f;
    // The agent's size, for steering around other agents.
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;

    ~NavMeshAgent() override;

    // Sets a new destination and starts looking for a path to it (see pathPending). False, with the
    // agent unchanged, when the agent is not on a navigation mesh or the destination is not near one.
    bool setDestination(const engine::Vector3& target);
    engine::Vector3 destination() const { return destination_; }
    // Stops following the path, and forgets it.
    void resetPath();
    // Puts the agent at the mesh point nearest `position` at once, keeping its destination. False,
    // with nothing moved, when no mesh point is near.
    bool warp(const engine::Vector3& position);

    // A stopped agent slows to a halt and stays, keeping its path, until set going again.
    bool isStopped() const { return stopped_; }
    void setIsStopped(bool stopped);

    // A destination is set and a path to it has been found (until resetPath or a new destination).
    bool hasPath() const;
    // A path to the destination is still being searched for.
    bool pathPending() const;
    // Whether the current path reaches the destination, stops short of it (unreachable), or there
    // is none.
    NavMeshPathStatus pathStatus() const;
    // Along the path to its end (straight-line while the path is pending); 0 without a path.
    float remainingDistance() const;
    engine::Vector3 velocity() const;
    // Whether the agent has been placed on a navigation mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    void onEnable() override;
    void onDisable() override;

    static void describe(engine::TypeBuilder<NavMeshAgent>& t) {
        t.field("speed", &NavMeshAgent::speed)
            .field("acceleration", &NavMeshAgent::acceleration)
            .field("angularSpeed", &NavMeshAgent::angularSpeed)
            .field("stoppingDistance", &NavMeshAgent::stoppingDistance)
            .field("radius", &NavMeshAgent::radius)
            .field("height", &NavMeshAgent::height)
            .field("updateRotation", &NavMeshAgent::updateRotation)
            .method("ResetPath", &NavMeshAgent::resetPath)
            .method("SetStopped", &NavMeshAgent::setIsStopped);
    }

private:
    friend class NavigationSystem;

    NavigationSystem* system_ = nullptr;
    int crowdIndex_ = -1;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    bool partial_ = false;
    engine::Vector3 destination_{0, 0, 0};
    // Where the system last put the transform, to notice when something else moves it.
    engine::Vector3 placedAt_{0, 0, 0};
    // The parameters the crowd has, to notice edits of the fields.
    float sentSpeed_ = -1, sentAcceleration_ = -1, sentRadius_ = -1, sentHeight_ = -1;
};

} // namespace nav
