/*
 * Turns the player's axes and buttons into calls on the motor and requests a camera state.
 * lateUpdate drives it: movement is handed over first, because sprinting, jumping and rolling look
 * at the magnitude that SetInput has just stored, and the motor carries it all out in its next
 * update. Trigger volumes take a separate path, with entries going to one shared handler and stays
 * and exits to the motor.
 */
#include "platform/packages/character/ThirdPersonInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonMotor.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace character {

namespace {
// A function-local static is built on first use, so a handler can be installed even during static
// initialisation of another source file.
ThirdPersonInput::TriggerHandler& triggerHandler() {
    static ThirdPersonInput::TriggerHandler handler;
    return handler;
}
} // namespace

void ThirdPersonInput::setTriggerHandler(TriggerHandler handler) {
    triggerHandler() = std::move(handler);
}

bool ThirdPersonInput::held(std::string_view binding) {
    // An empty binding counts as unbound and is never looked up.
    if (binding.empty()) return false;
    const engine::Input& in = engine::input();
    return in.getButton(binding) || in.getKey(binding);
}

bool ThirdPersonInput::pressed(std::string_view binding) {
    if (binding.empty()) return false;
    const engine::Input& in = engine::input();
    return in.getButtonDown(binding) || in.getKeyDown(binding);
}

void ThirdPersonInput::onEnable() {
    // Enabling takes the camera over even from another target, whereas CharacterInit only fills an
    // empty one.
    if (auto camera = ThirdPersonCamera::instance()) camera->SetMainTarget(&transform());
}

void ThirdPersonInput::start() {
    // A motor that is already set is kept. If none is found either, cc stays empty, which
    // lateUpdate and the trigger callbacks check for.
    if (!cc) cc = gameObject().getComponent<ThirdPersonMotor>();
    CharacterInit();
}

// The camera may have woken after this character in the scene's order.
void ThirdPersonInput::CharacterInit() {
    auto camera = ThirdPersonCamera::instance();
    if (camera && !camera->mainTarget) camera->SetMainTarget(&transform());
}

void ThirdPersonInput::lateUpdate() {
    if (!cc || lockInput || engine::time().timeScale() == 0) return;
    InputHandle();
    UpdateCameraStates();
}

void ThirdPersonInput::InputHandle() {
    // This ends input handling only; the camera state is still updated for a dead or ragdolled
    // character.
    if (cc->ragdolled || cc->isDead) return;
    MoveCharacter();
    SprintInput();
    CrouchInput();
    StrafeInput();
    JumpInput();
    RollInput();
}

void ThirdPersonInput::MoveCharacter() {
    if (cc->isRiding) {
        // Clears the direction held from before mounting. No forward is passed, so the strafe
        // facing stays as it was.
        cc->SetInput(engine::Vector3(0), 0);
        return;
    }
    const engine::Input& in = engine::input();
    engine::Vector3 move(in.getAxis(horizontalInput), 0, in.getAxis(verticallInput));
    // Two full axes give a length of 1.41, which is cut to 1 so that diagonals are no faster. The
    // walk limit cuts to walkThreshold itself, a magnitude that the motor still treats as walking.
    float amount = std::min(1.0f, glm::length(move));
    if (limitToWalk) amount = std::min(amount, cc->walkThreshold);
    engine::Vector3 forward(0, 0, 1);
    // Walk relative to where the camera looks, flattened onto the ground.
    if (auto camera = ThirdPersonCamera::instance()) {
        engine::Vector3 look = camera->transform().forward();
        look.y = 0;
        // A camera looking straight up or down has no horizontal direction; the move then stays in
        // world axes with forward along z.
        if (glm::length(look) > 1e-4f) {
            forward = glm::normalize(look);
            // Forward turned a quarter about the vertical: looking along (1, 0, 0), right is (0,
            // 0, -1), so pushing the stick right walks towards negative z.
            const engine::Vector3 right(forward.z, 0, -forward.x);
            move = right * move.x + forward * move.z;
        }
    }
    cc->SetInput(move, amount, forward);
}

void ThirdPersonInput::SprintInput() {
    // Sent every frame, so letting go of the button ends the sprint. The walk limit has to block
    // it here because sprint speed does not depend on the input magnitude.
    cc->Sprint(held(sprintInput) && !limitToWalk);
}

void ThirdPersonInput::CrouchInput() {
    if (pressed(crouchInput)) cc->Crouch();
}

void ThirdPersonInput::StrafeInput() {
    if (pressed(strafeInput)) cc->Strafe();
}

void ThirdPersonInput::JumpInput() {
    if (pressed(jumpInput)) cc->Jump();
}

void ThirdPersonInput::RollInput() {
    if (pressed(rollInput)) cc->Roll();
}

void ThirdPersonInput::UpdateCameraStates() {
    auto camera = ThirdPersonCamera::instance();
    // Without this, wanting "Default" both before and after a ride would count as no change, and a
    // state set during the ride would stay.
    if (cc->isRiding) resetCameraRequest();
    if (!camera || lockCamera || cc->isRiding) return;
    // A custom state needs both the flag and a name; clearing the flag asks for "Default" again.
    requestCameraState(changeCameraState && !customCameraState.empty() ? customCameraState : "Default");
}

void ThirdPersonInput::requestCameraState(const std::string& state) {
    // Only a change of what the input wants moves the camera, so states set by others (cutscenes,
    // the rider) hold until the player does something that calls for another.
    if (state == requestedCameraState_) return;
    // Stored whether or not the camera accepts it, so an unknown state name is tried once and not
    // every frame.
    requestedCameraState_ = state;
    if (auto camera = ThirdPersonCamera::instance()) camera->ChangeState(state);
}

void ThirdPersonInput::onTriggerEnter(physics::Collider& other) {
    enterTrigger(other.gameObject());
}

void ThirdPersonInput::onTriggerStay(physics::Collider& other) {
    if (cc) cc->CheckTriggers(other);
}

void ThirdPersonInput::onTriggerExit(physics::Collider& other) {
    if (cc) cc->CheckTriggerExit(other);
}

void ThirdPersonInput::enterTrigger(engine::GameObject& trigger) {
    // An empty std::function tests as false, so entries are ignored while no handler is installed;
    // calling it would throw.
    if (const TriggerHandler& handler = triggerHandler()) handler(*this, trigger);
}

void ThirdPersonInput::describe(engine::TypeBuilder<ThirdPersonInput>& t) {
    t.field("horizontalInput", &ThirdPersonInput::horizontalInput)
        .field("verticallInput", &ThirdPersonInput::verticallInput)
        .field("jumpInput", &ThirdPersonInput::jumpInput)
        .field("rollInput", &ThirdPersonInput::rollInput)
        .field("strafeInput", &ThirdPersonInput::strafeInput)
        .field("sprintInput", &ThirdPersonInput::sprintInput)
        .field("crouchInput", &ThirdPersonInput::crouchInput)
        .field("lockInput", &ThirdPersonInput::lockInput)
        .field("lockCamera", &ThirdPersonInput::lockCamera)
        .field("limitToWalk", &ThirdPersonInput::limitToWalk)
        .field("customCameraState", &ThirdPersonInput::customCameraState)
        .field("changeCameraState", &ThirdPersonInput::changeCameraState)
        .field("cc", &ThirdPersonInput::cc)
        .method("LockInput", &ThirdPersonInput::LockInput)
        .method("LockCamera", &ThirdPersonInput::LockCamera)
        .method("LimitToWalk", &ThirdPersonInput::LimitToWalk);
}

} // namespace character
