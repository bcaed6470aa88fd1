#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace character {

class ThirdPersonCamera;
class ThirdPersonMotor;

// The player character's input component. After every frame (unless input is locked, the game is
// paused or the character rides) it reads the movement axes and hands the character controller
// (`cc`, the motor on the same object) a direction relative to the third-person camera, plus the
// sprint, crouch, strafe, jump and roll buttons; then it picks the camera state. A binding names an
// input button or, failing that, a key ("Q").
//
// When the character enters a trigger volume it hands the volume's object to the trigger handler
// that the game installed (one for every player input component, the melee and shooter ones
// included); volumes it stays in or leaves go to the controller (auto-crouch). The camera follows
// the character whose input component was enabled last.
class ThirdPersonInput : public engine::Behaviour {
public:
    using TriggerHandler = std::function<void(ThirdPersonInput& input, engine::GameObject& trigger)>;
    // Installs the game's handler for trigger volumes the player enters; an empty one removes it.
    static void setTriggerHandler(TriggerHandler handler);

    std::string horizontalInput = "Horizontal";
    std::string verticallInput = "Vertical";
    std::string jumpInput = "Jump";
    std::string rollInput = "Q";
    std::string strafeInput = "";
    std::string sprintInput = "Sprint";
    std::string crouchInput = "Crouch";
    // While set, no input moves the character (cutscenes, dialogues).
    bool lockInput = false;
    // While set, the camera state is left alone.
    bool lockCamera = false;
    // Caps movement at walking pace.
    bool limitToWalk = false;
    // Used instead of "Default" while `changeCameraState` is set.
    std::string customCameraState;
    bool changeCameraState = false;
    engine::Ref<ThirdPersonMotor> cc;

    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void onTriggerEnter(physics::Collider& other) override;
    void onTriggerStay(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;
    // What a trigger entry does: passes the volume's object to the installed handler.
    void enterTrigger(engine::GameObject& trigger);

    void LockInput(bool value) { lockInput = value; }
    void LockCamera(bool value) { lockCamera = value; }
    void LimitToWalk(bool value) { limitToWalk = value; }

    static void describe(engine::TypeBuilder<ThirdPersonInput>& t);

protected:
    virtual void CharacterInit();
    virtual void InputHandle();
    virtual void MoveCharacter();
    virtual void SprintInput();
    virtual void CrouchInput();
    virtual void StrafeInput();
    virtual void JumpInput();
    virtual void RollInput();
    virtual void UpdateCameraStates();
    void requestCameraState(const std::string& state);
    // Forgets the last request, so that the next one is sent even if unchanged (after riding).
    void resetCameraRequest() { requestedCameraState_.clear(); }
    // Held or pressed this frame: a button of that name, else a key.
    static bool held(std::string_view binding);
    static bool pressed(std::string_view binding);

private:
    std::string requestedCameraState_;
};

} // namespace character
