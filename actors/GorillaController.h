#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Transform.h"

namespace nav {
class NavMeshAgent;
}

// A gorilla that waits `walkingStartTime` seconds, walks to its `walkingDestination` and starts to
// fight once it steps into a zone tagged "DialogueTrigger".
class GorillaController : public engine::Behaviour {
public:
    engine::Ref<anim::AnimationController> gorillaAnimator;
    engine::Ref<nav::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Transform> walkingDestination;
    float walkingStartTime = 3;

    void Walk();

    void start() override;
    void onTriggerEnter(physics::Collider& other) override;

    static void describe(engine::TypeBuilder<GorillaController>& t);
};
