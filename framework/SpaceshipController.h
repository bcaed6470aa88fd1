#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/SceneEvent.h"

// A collision sound trigger: on collision with any other collider it raises its scene event, then
// plays "Explode" when the scene has a sound manager.
class SpaceshipController : public engine::Behaviour {
public:
    engine::SceneEvent onCollision;

    void onCollisionEnter(const physics::Collision& collision) override;
    // What a collision does (also callable from scene events).
    void Collided();

    static void describe(engine::TypeBuilder<SpaceshipController>& t);
};
