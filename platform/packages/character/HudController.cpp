/*
 * Copies the player's state onto the display elements after the frame's updates, and passes button
 * presses on to the player's object. Each element is optional and is skipped when it is not set.
 * Health and ammunition texts are rewritten only when the value differs from the one last shown.
 * The lock marker depends on the cameras instead of the player, so it is placed even when there is
 * no player.
 */
#include "platform/packages/character/HudController.h"

#include "platform/engine/GameObject.h"
#include "platform/packages/character/ShooterManager.h"
#include "platform/packages/character/ShooterMeleeInput.h"
#include "platform/packages/character/ThirdPersonCamera.h"
#include "platform/packages/character/ThirdPersonController.h"
#include "platform/render/Camera.h"
#include "platform/ui/ElementRect.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace character {

void HudController::awake() {
    instance_ = this;
}

void HudController::onDestroy() {
    // Clears the shared instance only if it is still this object, so destroying an older display
    // does not unregister a newer one.
    if (instance_.get() == this) instance_.reset();
}

// An empty label hides the button but keeps the old text.
void HudController::ShowMountButton(const std::string& label) {
    if (mountButtonLabel && !label.empty()) mountButtonLabel->text = label;
    if (mountButton) mountButton->setActive(!label.empty());
}

void HudController::Shoot() {
    auto player = ThirdPersonController::instance();
    if (!player) return;
    if (auto* input = player->gameObject().getComponent<ShooterMeleeInput>()) input->Shoot();
}

void HudController::MountOrDismount() {
    if (auto player = ThirdPersonController::instance()) player->gameObject().sendMessage("MountOrDismount");
}

void HudController::AddKill() {
    ++kills;
    if (killText) killText->text = std::to_string(kills);
}

void HudController::lateUpdate() {
    auto player = ThirdPersonController::instance();
    if (player) {
        if (healthBar) healthBar->setFillAmount(player->healthFraction());
        // `shownHealth_` starts at -1, so a player's health of 0 or more is written on the first
        // frame.
        if (healthText && shownHealth_ != player->currentHealth) {
            shownHealth_ = player->currentHealth;
            healthText->text = std::to_string(player->currentHealth);
        }
        const ShooterManager* shooter = player->gameObject().getComponent<ShooterManager>();
        // Without a shooter component the text is empty, which clears a count left from an earlier
        // player.
        const std::string ammo = shooter ? shooter->ammoText() : std::string();
        if (ammoText && ammo != shownAmmo_) {
            shownAmmo_ = ammo;
            ammoText->text = ammo;
        }
        if (crosshair) {
            const auto* input = player->gameObject().getComponent<ShooterMeleeInput>();
            // A dead player hides the crosshair even if the input still reports aiming.
            const bool aiming = input && input->isAiming && !player->isDead;
            if (crosshair->activeSelf() != aiming) crosshair->setActive(aiming);
        }
    }
    if (!lockMarker) return;
    auto camera = ThirdPersonCamera::instance();
    render::Camera* view = render::Camera::main();
    bool show = false;
    if (camera && camera->lockTarget && view) {
        // Projects a point 1.2 units above the lock target's position into clip space, using the
        // canvas's aspect ratio.
        const engine::Vector4 clip =
            view->projectionMatrix(canvasWidth / canvasHeight) * view->viewMatrix() *
            engine::Vector4(camera->lockTarget->position() + engine::Vector3(0, 1.2f, 0), 1);
        // With a perspective view, w is the distance in front of the camera. Points behind it
        // would appear mirrored after the division, and values near zero would blow up, so the
        // marker is hidden for both.
        if (clip.w > 0.1f) {
            const engine::Vector3 ndc = engine::Vector3(clip) / clip.w;
            // Maps -1..1 to canvas units, with y flipped because the canvas counts downward. On a
            // 1280 by 720 canvas, (0, 0.5) lands at (640, 180).
            lockMarker->position = {(ndc.x * 0.5f + 0.5f) * canvasWidth,
                                    (0.5f - ndc.y * 0.5f) * canvasHeight};
            show = true;
        }
    }
    engine::GameObject& marker = lockMarker->gameObject();
    // Also hides the marker when the lock ends, since `show` stays false without a target.
    if (marker.activeSelf() != show) marker.setActive(show);
}

void HudController::describe(engine::TypeBuilder<HudController>& t) {
    t.field("healthBar", &HudController::healthBar)
        .field("healthText", &HudController::healthText)
        .field("ammoText", &HudController::ammoText)
        .field("crosshair", &HudController::crosshair)
        .field("lockMarker", &HudController::lockMarker)
        .field("shootButton", &HudController::shootButton)
        .field("mountButton", &HudController::mountButton)
        .field("mountButtonLabel", &HudController::mountButtonLabel)
        .field("killText", &HudController::killText)
        .field("kills", &HudController::kills)
        .field("canvasWidth", &HudController::canvasWidth)
        .field("canvasHeight", &HudController::canvasHeight)
        .method("ShowMountButton", &HudController::ShowMountButton)
        .method("Shoot", &HudController::Shoot)
        .method("MountOrDismount", &HudController::MountOrDismount)
        .method("AddKill", &HudController::AddKill);
}

} // namespace character
