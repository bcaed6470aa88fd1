#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "shooter/vThirdPersonEnemyHorseController.h"

#include <functional>
#include <string>

namespace character {
class HudController;
class ThirdPersonCamera;
} // namespace character

enum class GameplayInputStyle { ClickAndMove = 0, DirectionalInput = 1 };

// An enemy's input component: the player input's bindings and camera fields are kept, but nothing
// reads a button or moves the camera. It initialises its controller, becomes the camera's target
// only when the camera has none, and passes the trigger volumes it stays in or leaves to the
// controller (auto-crouch). The physics step is left to the melee and shooter copies.
class vThirdPersonEnemyInput : public engine::Behaviour {
public:
    GameplayInputStyle gameplayInputStyle = GameplayInputStyle::DirectionalInput;
    int clickMoveLayer = 1;
    bool inverseInputDirection = false;
    bool lockInput = false;
    bool lockCamera = false;
    std::string horizontalInput = "Horizontal";
    std::string verticallInput = "Vertical";
    std::string jumpInput = "Jump";
    std::string rollInput = "Q";
    std::string strafeInput = "";
    std::string sprintInput = "Sprint";
    std::string crouchInput = "Crouch";
    std::string rotateCameraXInput = "Mouse X";
    std::string rotateCameraYInput = "Mouse Y";
    std::string cameraZoomInput = "Mouse ScrollWheel";
    engine::Ref<character::ThirdPersonCamera> tpCamera;
    std::string customCameraState;
    std::string customlookAtPoint;
    bool changeCameraState = false;
    bool smoothCameraState = false;
    bool keepDirection = false;
    engine::Vector2 oldInput{0, 0};
    engine::Vector3 cursorPoint{0, 0, 0};
    engine::Ref<vThirdPersonEnemyHorseController> cc;
    engine::Ref<character::HudController> hud;
    bool isInit = false;
    // Raised after every late step with this component.
    std::function<void(vThirdPersonEnemyInput&)> onUpdateInput;

    void start() override;
    void fixedUpdate() override {}
    void lateUpdate() override;
    void onTriggerStay(physics::Collider& other) override;
    void onTriggerExit(physics::Collider& other) override;

    void LockInput(bool value) { lockInput = value; }
    void LockCamera(bool value) { lockCamera = value; }
    void UpdateHUD() {}

    static void describe(engine::TypeBuilder<vThirdPersonEnemyInput>& t);

protected:
    engine::Routine CharacterInit();
    // Movement from another component's hands (an enemy reads no axes).
    virtual void InputHandle() {}
    virtual void lateStep() {}
};
