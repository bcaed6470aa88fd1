#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

namespace physics {
class BoxCollider;
}

// Arms another trigger: the first collider of any kind to enter this one's volume enables
// `triggerToActivate`, which stays enabled.
class EdgeClimbTriggerActivate : public engine::Behaviour {
public:
    engine::Ref<physics::BoxCollider> triggerToActivate;

    void onTriggerEnter(physics::Collider& other) override;

    static void describe(engine::TypeBuilder<EdgeClimbTriggerActivate>& t);
};
