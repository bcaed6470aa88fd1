/*
 * Ignores colliders without the tag, and runs the scene's own actions before raising the
 * level-failed event.
 */
#include "actors/TrainStopper.h"

#include "framework/EventManager.h"
#include "platform/physics/Collider.h"

void TrainStopper::onTriggerEnter(physics::Collider& other) {
    if (!other.compareTag("Engine")) return;
    OnCrossFinishLine.invoke();
    EventManager::OnLevelFailed.raise();
}
