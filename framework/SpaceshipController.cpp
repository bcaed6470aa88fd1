/*
 * Turns a physics collision into a scene event followed by the flat "Explode" sound; the
 * collision's details are ignored, and without a sound manager only the event is raised.
 */
#include "framework/SpaceshipController.h"

#include "framework/SoundManager.h"

void SpaceshipController::onCollisionEnter(const physics::Collision&) {
    Collided();
}

void SpaceshipController::Collided() {
    onCollision.invoke();
    if (auto manager = SoundManager::instance) manager->PlaySound("Explode", true);
}

void SpaceshipController::describe(engine::TypeBuilder<SpaceshipController>& t) {
    t.field("onCollision", &SpaceshipController::onCollision)
        .method("Collided", &SpaceshipController::Collided);
}
