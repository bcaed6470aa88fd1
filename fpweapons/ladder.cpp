/*
 * Hands a ladder's pose to the player inside its trigger volume, on entry and again on each stay
 * event, so the stored point keeps up with the player's height. playercontroller reads these
 * fields in its update, but climbs only when off the ground, which is why a grounded player
 * pushing forward is first lifted here.
 */
#include "fpweapons/ladder.h"

#include "fpweapons/playercontroller.h"
#include "fpweapons/playerrotate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Collider.h"

namespace {
playercontroller* playerOf(physics::Collider& other) {
    return other.gameObject().getComponent<playercontroller>();
}
} // namespace

void ladder::hold(playercontroller& player) {
    const engine::Vector3 facing = transform().forward();
    const engine::Vector3 at = player.transform().position();
    engine::Vector3 axis = transform().position() - facing * standOff;
    // Taking the player's own height keeps the pull towards this point level.
    axis.y = at.y;
    player.climbladder = true;
    player.ladderforward = facing;
    player.climbdirection = climbdirection;
    player.ladderposition = axis;
}

void ladder::onTriggerEnter(physics::Collider& other) {
    if (playercontroller* player = playerOf(other)) hold(*player);
}

void ladder::onTriggerStay(physics::Collider& other) {
    playercontroller* player = playerOf(other);
    if (!player) return;
    hold(*player);
    physics::CharacterMover* mover = player->controller.get();
    if (!mover || !mover->isGrounded() || !player->canclimb) return;
    const engine::Vector3 look = player->transform().forward();
    // For unit vectors, a dot product above 0.3 means looking within about 72 degrees of the
    // ladder's forward.
    if (engine::input().getAxis("Vertical") > 0.1f && glm::dot(look, transform().forward()) > 0.3f)
        mover->move({0, mountLift, 0});
}

void ladder::onTriggerExit(physics::Collider& other) {
    playercontroller* player = playerOf(other);
    if (!player) return;
    player->climbladder = false;
    if (player->rotatescript) player->rotatescript->climbing = false;
}
