#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

namespace ui {
class ElementRect;
class Image;
class Text;
} // namespace ui

namespace character {

// The player's heads-up display, on an object of the gameplay canvas: the health bar (and its
// number), the ammunition count, the crosshair (shown while aiming), and the lock marker drawn over
// the camera's lock target. It reads the player controller's registry every frame, so it follows
// whichever character is the player. The shoot and mount buttons are its children as well; the
// lock-on and rider components show and hide them.
class HudController : public engine::Behaviour {
public:
    static engine::Ref<HudController> instance() { return instance_; }

    engine::Ref<ui::Image> healthBar;
    engine::Ref<ui::Text> healthText;
    engine::Ref<ui::Text> ammoText;
    engine::Ref<engine::GameObject> crosshair;
    engine::Ref<ui::ElementRect> lockMarker;
    engine::Ref<engine::GameObject> shootButton;
    engine::Ref<engine::GameObject> mountButton;
    engine::Ref<ui::Text> mountButtonLabel;
    // The count of enemies the player has brought down, shown in `killText`.
    engine::Ref<ui::Text> killText;
    int kills = 0;
    // Canvas size the marker is placed in.
    float canvasWidth = 1280;
    float canvasHeight = 720;

    // Shows the mount button with its label ("MOUNT", "DISMOUNT"), or hides it for an empty label.
    void ShowMountButton(const std::string& label);
    // The on-screen buttons: a shot from the player's gun, and the player's mount or dismount (sent
    // as the message "MountOrDismount" to the player's object, where the rider answers it).
    void Shoot();
    void MountOrDismount();
    // One more enemy down (bound to the enemies' death events in the scene).
    void AddKill();

    void awake() override;
    void onDestroy() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<HudController>& t);

private:
    static inline engine::Ref<HudController> instance_;
    int shownHealth_ = -1;
    std::string shownAmmo_;
};

} // namespace character
