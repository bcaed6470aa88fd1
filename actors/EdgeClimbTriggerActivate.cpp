/*
 * Enables a referenced box collider when something enters this trigger; an unset reference is
 * ignored, and nothing here disables the collider again.
 */
#include "actors/EdgeClimbTriggerActivate.h"

#include "platform/physics/BoxCollider.h"

void EdgeClimbTriggerActivate::onTriggerEnter(physics::Collider&) {
    if (physics::BoxCollider* trigger = triggerToActivate.get()) trigger->setEnabled(true);
}

void EdgeClimbTriggerActivate::describe(engine::TypeBuilder<EdgeClimbTriggerActivate>& t) {
    t.field("triggerToActivate", &EdgeClimbTriggerActivate::triggerToActivate);
}
