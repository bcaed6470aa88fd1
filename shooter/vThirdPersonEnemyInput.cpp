/*
 * Connects an enemy's object to its controller, the camera and the HUD. start() finds the
 * controller at once and leaves the rest to a routine that goes on at the end of the frame. Late
 * updates run the derived class's step and then the callback, and trigger contacts go on to the
 * controller.
 */
#include "shooter/vThirdPersonEnemyInput.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/HudController.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/physics/Collider.h"

void vThirdPersonEnemyInput::start() {
    // Null when the object has no such controller, which is why later uses test it.
    cc = gameObject().getComponent<vThirdPersonEnemyHorseController>();
    startRoutine(CharacterInit());
}

engine::Routine vThirdPersonEnemyInput::CharacterInit() {
    // Gives other objects that start in this frame time to set up before the shared camera and HUD
    // instances are read.
    co_await engine::WaitForEndOfFrame{};
    // A camera assigned beforehand skips this whole block, so cursorPoint then keeps its earlier
    // value and the camera's target is not touched.
    if (!tpCamera) {
        cursorPoint = transform().position();
        tpCamera = character::ThirdPersonCamera::instance();
        if (tpCamera && !tpCamera->mainTarget) tpCamera->SetMainTarget(&transform());
    }
    if (!hud) hud = character::HudController::instance();
    // Says that this routine has run, not that a camera or HUD was found.
    isInit = true;
}

void vThirdPersonEnemyInput::lateUpdate() {
    // The derived step goes first, so the callback sees, and can override, what it set for this
    // frame. An empty std::function is skipped because calling one throws.
    lateStep();
    if (onUpdateInput) onUpdateInput(*this);
}

void vThirdPersonEnemyInput::onTriggerStay(physics::Collider& other) {
    if (cc) cc->CheckTriggers(other);
}

void vThirdPersonEnemyInput::onTriggerExit(physics::Collider& other) {
    if (cc) cc->CheckTriggerExit(other);
}

void vThirdPersonEnemyInput::describe(engine::TypeBuilder<vThirdPersonEnemyInput>& t) {
    t.field("gameplayInputStyle", &vThirdPersonEnemyInput::gameplayInputStyle)
        .field("clickMoveLayer", &vThirdPersonEnemyInput::clickMoveLayer)
        .field("inverseInputDirection", &vThirdPersonEnemyInput::inverseInputDirection)
        .field("lockInput", &vThirdPersonEnemyInput::lockInput)
        .field("lockCamera", &vThirdPersonEnemyInput::lockCamera)
        .field("horizontalInput", &vThirdPersonEnemyInput::horizontalInput)
        .field("verticallInput", &vThirdPersonEnemyInput::verticallInput)
        .field("jumpInput", &vThirdPersonEnemyInput::jumpInput)
        .field("rollInput", &vThirdPersonEnemyInput::rollInput)
        .field("strafeInput", &vThirdPersonEnemyInput::strafeInput)
        .field("sprintInput", &vThirdPersonEnemyInput::sprintInput)
        .field("crouchInput", &vThirdPersonEnemyInput::crouchInput)
        .field("rotateCameraXInput", &vThirdPersonEnemyInput::rotateCameraXInput)
        .field("rotateCameraYInput", &vThirdPersonEnemyInput::rotateCameraYInput)
        .field("cameraZoomInput", &vThirdPersonEnemyInput::cameraZoomInput)
        .field("customCameraState", &vThirdPersonEnemyInput::customCameraState)
        .field("customlookAtPoint", &vThirdPersonEnemyInput::customlookAtPoint)
        .field("changeCameraState", &vThirdPersonEnemyInput::changeCameraState)
        .field("smoothCameraState", &vThirdPersonEnemyInput::smoothCameraState)
        .field("keepDirection", &vThirdPersonEnemyInput::keepDirection)
        .method("LockInput", &vThirdPersonEnemyInput::LockInput)
        .method("LockCamera", &vThirdPersonEnemyInput::LockCamera);
}
