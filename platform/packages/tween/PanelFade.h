#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/tween/TweenSystem.h"

namespace tween {

// Plays a fade each time its object is switched on: the alpha of the object's canvas group (or, with
// none, of its first graphic) goes from `fromAlpha` to `toAlpha` over `duration` seconds of game
// time, or of real time with `ignoreTimeScale`. With `thereAndBack` it then returns to `fromAlpha`
// over the same time; with `deactivateWhenDone` the object switches itself off at the end (a fade
// that clears the screen). Switching the object off kills the fade where it stands.
class PanelFade final : public engine::Behaviour {
public:
    float fromAlpha = 0;
    float toAlpha = 1;
    float duration = 0.5f;
    bool ignoreTimeScale = false;
    bool thereAndBack = false;
    bool deactivateWhenDone = false;

    void onEnable() override;
    void onDisable() override;
    bool isPlaying() const;

    static void describe(engine::TypeBuilder<PanelFade>& t);

private:
    Handle start(float from, float to);
    void finished(bool firstLeg);

    Handle playing_;
};

} // namespace tween
