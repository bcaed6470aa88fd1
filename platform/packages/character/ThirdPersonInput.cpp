/*
 * Walks the player from two input axes and passes trigger entries to one handler shared by all
 * instances. Enabling takes over the camera's target, while start only fills an empty one. update
 * caps the input, turns it into the camera's ground directions, then moves and rotates the object.
 */
#include "platform/packages/character/ThirdPersonInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace character {

namespace {
ThirdPersonInput::TriggerHandler& triggerHandler() {
    // A function-local static is built on first use, so a handler can be installed before any
    // component exists.
    static ThirdPersonInput::TriggerHandler handler;
    return handler;
}
} // namespace

void ThirdPersonInput::setTriggerHandler(TriggerHandler handler) {
    triggerHandler() = std::move(handler);
}

void ThirdPersonInput::onEnable() {
    if (auto camera = ThirdPersonCamera::instance()) camera->SetMainTarget(&transform());
}

// The camera may have woken after this character in the scene's order.
void ThirdPersonInput::start() {
    auto camera = ThirdPersonCamera::instance();
    if (camera && !camera->mainTarget) camera->SetMainTarget(&transform());
}

void ThirdPersonInput::update() {
    if (lockInput) return;
    const engine::Input& in = engine::input();
    engine::Vector3 move(in.getAxis("Horizontal"), 0, in.getAxis("Vertical"));
    const float amount = glm::length(move);
    // Also keeps a zero direction from reaching lookRotation below.
    if (amount < 1e-3f) return;
    // Without this a diagonal of (1, 0, 1), length 1.41, would walk 41% faster; shorter input
    // keeps its slower pace.
    if (amount > 1) move /= amount;
    // Walk relative to where the camera looks, flattened onto the ground.
    if (auto camera = ThirdPersonCamera::instance()) {
        engine::Vector3 forward = camera->transform().forward();
        forward.y = 0;
        // A camera looking straight down has no heading on the ground, so the input then stays on
        // the world axes.
        if (glm::length(forward) > 1e-4f) {
            forward = glm::normalize(forward);
            // Forward turned a quarter clockwise as seen from above: +Z gives +X.
            const engine::Vector3 right(forward.z, 0, -forward.x);
            move = right * move.x + forward * move.z;
        }
    }
    const float dt = engine::time().deltaTime();
    engine::Transform& t = transform();
    t.setPosition(t.position() + move * moveSpeed * dt);
    const engine::Quaternion facing = engine::math::lookRotation(move);
    t.setRotation(engine::math::rotateTowards(t.rotation(), facing, turnSpeed * dt));
}

void ThirdPersonInput::onTriggerEnter(physics::Collider& other) {
    enterTrigger(other.gameObject());
}

void ThirdPersonInput::enterTrigger(engine::GameObject& trigger) {
    if (const TriggerHandler& handler = triggerHandler()) handler(*this, trigger);
}

void ThirdPersonInput::describe(engine::TypeBuilder<ThirdPersonInput>& t) {
    t.field("moveSpeed", &ThirdPersonInput::moveSpeed)
        .field("turnSpeed", &ThirdPersonInput::turnSpeed)
        .field("lockInput", &ThirdPersonInput::lockInput);
}

} // namespace character
