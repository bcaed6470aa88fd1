#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/character/CharacterBase.h"

#include <string>

namespace physics {
class CharacterMover;
class Collider;
} // namespace physics

namespace character {

// Walks a character on the character mover of its object: free movement (turning to face where it
// goes) or strafing (facing a reference direction, the camera's), at walk, run or sprint speed, with
// crouching (also forced inside volumes tagged `autoCrouchTag`), jumping, rolling, gravity and a
// ground check. Input components and AI hand it a world direction each frame through `SetInput`;
// `UpdateMotor` moves. While `isRiding` the rider package carries the character and the motor only
// keeps its state.
class ThirdPersonMotor : public CharacterBase {
public:
    // Metres a second.
    float walkSpeed = 2.0f;
    float runningSpeed = 4.5f;
    float sprintSpeed = 6.5f;
    float crouchSpeed = 1.6f;
    float strafeSpeed = 3.0f;
    // Degrees a second when turning to face the way it walks.
    float rotationSpeed = 720.0f;
    // Input below this magnitude walks, above runs (without sprint).
    float walkThreshold = 0.5f;
    float jumpHeight = 1.1f;
    float rollSpeed = 7.0f;
    float rollDuration = 0.6f;
    float gravity = 20.0f;
    // The capsule height while crouching, as a fraction of the standing height.
    float crouchHeightFactor = 0.6f;
    std::string autoCrouchTag = "AutoCrouch";
    // Held by actions, cutscenes and attacks.
    bool lockMovement = false;
    bool lockRotation = false;
    // Attacks hold the speed where it is and let the animation move the character.
    bool lockSpeed = false;
    bool forceRootMotion = false;

    // State, readable by inputs, the animator and the game.
    bool isGrounded = true;
    bool isSprinting = false;
    bool isCrouching = false;
    bool isStrafing = false;
    bool isJumping = false;
    bool isRolling = false;
    bool isRiding = false;
    bool ragdolled = false;
    // Set inside an auto-crouch volume.
    bool autoCrouch = false;
    // A wall right in front: moving on would only push into it.
    bool stopMove = false;
    // Input as given (x sideways, y forward), and its length clamped to 0..1.
    engine::Vector2 input{0, 0};
    float inputMagnitude = 0;
    float verticalVelocity = 0;
    float groundDistance = 0;

    // The direction to move in (world space, flattened) and how hard (0..1). `forward` is the
    // reference direction strafing faces; zero keeps the current facing.
    void SetInput(const engine::Vector3& worldDirection, float magnitude,
                  const engine::Vector3& forward = engine::Vector3(0));
    // One movement step of the frame's delta time.
    void UpdateMotor();
    // The speed the character would move at now.
    float currentSpeed() const;

    virtual void Sprint(bool value);
    virtual void Crouch();
    virtual void Strafe();
    virtual void Jump();
    virtual void Roll();
    // Turns the character at once to face the reference's forward, flattened.
    virtual void RotateWithAnotherTransform(engine::Transform* referenceTransform);
    virtual void CheckTriggers(physics::Collider& other);
    virtual void CheckTriggerExit(physics::Collider& other);
    virtual void AutoCrouch();
    virtual bool CanExitCrouch();
    virtual void AutoCrouchExit(physics::Collider& other);
    virtual void CheckForAutoCrouch(physics::Collider& other);
    // Sets `stopMove` from a short probe in the moving direction.
    void StopMoveCheck();

    void awake() override;

    static void describe(engine::TypeBuilder<ThirdPersonMotor>& t);

protected:
    physics::CharacterMover* mover() const;
    // Called when a jump or a roll starts, for the animator.
    virtual void onJumpStarted(bool moving) { (void)moving; }
    virtual void onRollStarted() {}

    engine::Vector3 moveDirection_{0, 0, 0};
    engine::Vector3 strafeForward_{0, 0, 1};
    float rollTimeLeft_ = 0;
    float standingHeight_ = 2.0f;
    engine::Vector3 standingCenter_{0, 1, 0};
};

} // namespace character
