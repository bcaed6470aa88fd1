/*
 * Moves a character by one step per frame from stored input and state flags. SetInput keeps the
 * direction, magnitude and strafe facing, the action methods change flags if their conditions
 * allow it, and UpdateMotor turns all this into facing and displacement and then refreshes the
 * ground state. The auto-crouch and wall checks run apart from the step and leave flags behind for
 * a later one. awake has to run before the first crouch, since it records the standing capsule.
 */
#include "platform/packages/character/ThirdPersonMotor.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace character {

namespace {
// Gives a horizontal unit vector, so (3, 5, 4) becomes (0.6, 0, 0.8). A nearly vertical or zero
// vector gives zero instead of a division by almost nothing, and callers take zero to mean no
// direction.
engine::Vector3 flat(engine::Vector3 v) {
    v.y = 0;
    const float length = glm::length(v);
    return length > 1e-4f ? v / length : engine::Vector3(0);
}
} // namespace

physics::CharacterMover* ThirdPersonMotor::mover() const {
    return gameObject().getComponent<physics::CharacterMover>();
}

void ThirdPersonMotor::awake() {
    // Standing up restores these values. Without a mover the defaults stay, and CanExitCrouch
    // still measures with them.
    if (physics::CharacterMover* m = mover()) {
        standingHeight_ = m->height;
        standingCenter_ = m->center;
    }
}

void ThirdPersonMotor::SetInput(const engine::Vector3& worldDirection, float magnitude,
                                const engine::Vector3& forward) {
    // The length of the given direction is dropped; speed depends on the magnitude alone.
    moveDirection_ = flat(worldDirection);
    inputMagnitude = std::clamp(magnitude, 0.0f, 1.0f);
    // A magnitude without a direction would animate walking on the spot.
    if (glm::length(moveDirection_) < 1e-4f) inputMagnitude = 0;
    if (glm::length(flat(forward)) > 0) strafeForward_ = flat(forward);
    // Input in the character's own frame, for the animator's blend.
    const engine::Vector3 local = transform().inverseTransformDirection(moveDirection_ * inputMagnitude);
    input = {local.x, local.z};
}

float ThirdPersonMotor::currentSpeed() const {
    // The order sets the priority: rolling beats everything, then crouching, strafing and
    // sprinting. With the defaults, a magnitude of 0.4 walks at 2.0 and 0.8 runs at 4.5 * 0.8 =
    // 3.6.
    if (isRolling) return rollSpeed;
    if (inputMagnitude <= 0) return 0;
    if (isCrouching) return crouchSpeed;
    if (isStrafing) return strafeSpeed * inputMagnitude;
    if (isSprinting) return sprintSpeed;
    return inputMagnitude <= walkThreshold ? walkSpeed : runningSpeed * inputMagnitude;
}

void ThirdPersonMotor::UpdateMotor() {
    if (isRiding || ragdolled || isDead) return;
    const float dt = engine::time().deltaTime();
    if (dt <= 0) return;
    engine::Transform& t = transform();

    // Counted down before the direction is chosen, so the frame in which the roll ends already
    // moves by input again.
    if (isRolling) {
        rollTimeLeft_ -= dt;
        if (rollTimeLeft_ <= 0) isRolling = false;
    }
    // A roll follows the facing, not the input, and neither lockMovement nor stopMove halts it.
    engine::Vector3 direction = isRolling ? flat(t.forward()) : moveDirection_;
    float speed = lockMovement && !isRolling ? 0.0f : currentSpeed();
    if (stopMove && !isRolling) speed = 0;

    if (!lockRotation && !isRolling) {
        // Strafing turns towards its reference even when standing still, free movement only with
        // input; a zero vector keeps the rotation. At 720 degrees a second, a step of 0.02 s turns
        // by at most 14.4 degrees.
        const engine::Vector3 face =
            isStrafing ? strafeForward_ : (inputMagnitude > 0 ? direction : engine::Vector3(0));
        if (glm::length(face) > 0 && !lockMovement)
            t.setRotation(engine::math::rotateTowards(t.rotation(), engine::math::lookRotation(face),
                                                      rotationSpeed * dt));
    }

    verticalVelocity -= gravity * dt;
    // Gravity would otherwise add up while standing, and walking off a ledge would begin at a high
    // falling speed. The small downward speed keeps pressing the mover onto the ground.
    if (isGrounded && verticalVelocity < 0 && !isJumping) verticalVelocity = -2.0f;
    const engine::Vector3 motion = direction * speed * dt + engine::Vector3(0, verticalVelocity * dt, 0);

    // A disabled mover is treated like a missing one.
    if (physics::CharacterMover* m = mover(); m && m->isActiveAndEnabled()) {
        m->move(motion);
        isGrounded = m->isGrounded();
    } else {
        // No mover: slide over the ground at a fixed height.
        t.setPosition(t.position() + engine::Vector3(motion.x, 0, motion.z));
        isGrounded = true;
    }
    if (isGrounded) {
        // Early in a jump the mover may still report ground contact, so the jump ends only once
        // the speed points down.
        if (verticalVelocity < 0) isJumping = false;
        groundDistance = 0;
    } else {
        physics::RaycastHit hit;
        // The ray starts 0.1 above the feet so that it does not begin inside the ground, and the
        // offset is taken off again: a hit at 1.6 gives 1.5. No hit within range reports 10.
        groundDistance = physics::Physics::raycast(t.position() + engine::Vector3(0, 0.1f, 0),
                                                   engine::Vector3(0, -1, 0), hit, 10.0f)
                             ? std::max(0.0f, hit.distance - 0.1f)
                             : 10.0f;
    }
}

void ThirdPersonMotor::Sprint(bool value) {
    isSprinting = value && !isCrouching && !isStrafing && inputMagnitude > 0.1f;
    if (isSprinting && isCrouching && CanExitCrouch()) isCrouching = false;
}

void ThirdPersonMotor::Crouch() {
    if (autoCrouch) {
        isCrouching = true;
        return;
    }
    // Standing up needs headroom; crouching down does not.
    if (isCrouching && !CanExitCrouch()) return;
    isCrouching = !isCrouching;
    if (physics::CharacterMover* m = mover()) {
        // Height and centre shrink by the same factor to keep the feet in place: height 2 with
        // centre 1 becomes 1.2 with 0.6, and the bottom stays at 0.
        m->height = isCrouching ? standingHeight_ * crouchHeightFactor : standingHeight_;
        m->center = isCrouching ? standingCenter_ * crouchHeightFactor : standingCenter_;
    }
}

void ThirdPersonMotor::Strafe() {
    isStrafing = !isStrafing;
}

void ThirdPersonMotor::Jump() {
    if (!isGrounded || isJumping || isRolling || isCrouching || lockMovement || isRiding) return;
    isJumping = true;
    isGrounded = false;
    // Launch speed that gravity uses up at jumpHeight: the square root of 2 * 20 * 1.1 is about
    // 6.6 metres a second.
    verticalVelocity = std::sqrt(2.0f * gravity * jumpHeight);
    onJumpStarted(inputMagnitude > 0.1f);
}

void ThirdPersonMotor::Roll() {
    if (!isGrounded || isRolling || isJumping || lockMovement || isRiding) return;
    // Turned first because the roll travels along the facing; with hardly any input it goes where
    // the character already looks. The defaults cover about 7.0 * 0.6 = 4.2 metres.
    if (inputMagnitude > 0.1f) transform().setRotation(engine::math::lookRotation(moveDirection_));
    isRolling = true;
    rollTimeLeft_ = rollDuration;
    onRollStarted();
}

void ThirdPersonMotor::RotateWithAnotherTransform(engine::Transform* referenceTransform) {
    if (!referenceTransform) return;
    const engine::Vector3 face = flat(referenceTransform->forward());
    if (glm::length(face) > 0) transform().setRotation(engine::math::lookRotation(face));
}

void ThirdPersonMotor::CheckTriggers(physics::Collider& other) {
    CheckForAutoCrouch(other);
}

void ThirdPersonMotor::CheckTriggerExit(physics::Collider& other) {
    AutoCrouchExit(other);
}

void ThirdPersonMotor::AutoCrouch() {
    if (autoCrouch && !isCrouching) Crouch();
}

bool ThirdPersonMotor::CanExitCrouch() {
    // Probes from the crouched head height through the height to be regained: with a standing
    // height of 2 and factor 0.6, from 1.2 upwards for 0.85.
    const engine::Vector3 from =
        transform().position() + engine::Vector3(0, standingHeight_ * crouchHeightFactor, 0);
    return !physics::Physics::raycast(from, engine::Vector3(0, 1, 0),
                                      standingHeight_ * (1.0f - crouchHeightFactor) + 0.05f);
}

void ThirdPersonMotor::AutoCrouchExit(physics::Collider& other) {
    if (!other.compareTag(autoCrouchTag)) return;
    // Cleared before the call, since Crouch only forces crouching while the flag is set. With
    // something overhead the character stays down until a later Crouch finds room.
    autoCrouch = false;
    if (isCrouching && CanExitCrouch()) Crouch();
}

void ThirdPersonMotor::CheckForAutoCrouch(physics::Collider& other) {
    // Runs for as long as the character stays inside, so leaving one of two overlapping volumes
    // clears the flag only until the other reports again.
    if (other.compareTag(autoCrouchTag)) autoCrouch = true;
}

void ThirdPersonMotor::StopMoveCheck() {
    // Reset first, so that standing still, riding or a probe that hits nothing leaves the way
    // free.
    stopMove = false;
    if (inputMagnitude <= 0.1f || isRiding) return;
    const float radius = mover() ? mover()->radius : 0.4f;
    const engine::Vector3 from = transform().position() + engine::Vector3(0, 0.6f, 0);
    physics::RaycastHit hit;
    // Reaches 0.15 past the capsule's side and ignores triggers. A normal with y under 0.5 belongs
    // to a surface steeper than 60 degrees, so gentler slopes do not stop the character, and the
    // root comparison rules out its own colliders.
    if (physics::Physics::raycast(from, moveDirection_, hit, radius + 0.15f,
                                  physics::LayerMask::defaultRaycastLayers, physics::QueryTriggers::Ignore))
        stopMove = hit.normal.y < 0.5f && &hit.gameObject->transform().root() != &transform().root();
}

void ThirdPersonMotor::describe(engine::TypeBuilder<ThirdPersonMotor>& t) {
    // Lists the tuning values, the crouch tag and the two locks; running state such as isGrounded
    // is left out.
    t.base<CharacterBase>()
        .field("walkSpeed", &ThirdPersonMotor::walkSpeed)
        .field("runningSpeed", &ThirdPersonMotor::runningSpeed)
        .field("sprintSpeed", &ThirdPersonMotor::sprintSpeed)
        .field("crouchSpeed", &ThirdPersonMotor::crouchSpeed)
        .field("strafeSpeed", &ThirdPersonMotor::strafeSpeed)
        .field("rotationSpeed", &ThirdPersonMotor::rotationSpeed)
        .field("walkThreshold", &ThirdPersonMotor::walkThreshold)
        .field("jumpHeight", &ThirdPersonMotor::jumpHeight)
        .field("rollSpeed", &ThirdPersonMotor::rollSpeed)
        .field("rollDuration", &ThirdPersonMotor::rollDuration)
        .field("gravity", &ThirdPersonMotor::gravity)
        .field("crouchHeightFactor", &ThirdPersonMotor::crouchHeightFactor)
        .field("autoCrouchTag", &ThirdPersonMotor::autoCrouchTag)
        .field("lockMovement", &ThirdPersonMotor::lockMovement)
        .field("lockRotation", &ThirdPersonMotor::lockRotation)
        .method("Crouch", &ThirdPersonMotor::Crouch)
        .method("Strafe", &ThirdPersonMotor::Strafe)
        .method("Jump", &ThirdPersonMotor::Jump)
        .method("Roll", &ThirdPersonMotor::Roll)
        .method("Sprint", &ThirdPersonMotor::Sprint);
}

} // namespace character
