/*
 * Runs a fade as one or two tweens chained by completion callbacks: onEnable starts the first leg,
 * finished either starts the return leg or ends the fade, and onDisable kills the leg still
 * running. playing_ holds the current leg's handle.
 */
#include "platform/packages/tween/PanelFade.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tween {

Handle PanelFade::start(float from, float to) {
    TweenSystem& system = tweens();
    if (auto* group = gameObject().getComponent<ui::CanvasGroup>()) {
        // Set before the tween is made, because fadeGroup takes the present alpha as its starting
        // value.
        group->alpha = from;
        return system.fadeGroup(*group, to, duration, ignoreTimeScale);
    }
    if (auto* graphic = gameObject().getComponent<ui::Graphic>()) {
        graphic->color.a = from;
        return system.fadeAlpha(*graphic, to, duration, ignoreTimeScale);
    }
    return {};
}

void PanelFade::onEnable() {
    playing_ = start(fromAlpha, toAlpha);
    if (!playing_) return;
    engine::Ref<PanelFade> self = this;
    // The tween lives in the system and can outlast this component, so the callback tests a Ref
    // before using it.
    tweens().onComplete(playing_, [self] {
        if (self) self->finished(true);
    });
}

void PanelFade::finished(bool firstLeg) {
    // Cleared first, so that the onDisable caused by setActive(false) below finds no tween to
    // kill.
    playing_ = {};
    if (firstLeg && thereAndBack) {
        playing_ = start(toAlpha, fromAlpha);
        engine::Ref<PanelFade> self = this;
        tweens().onComplete(playing_, [self] {
            if (self) self->finished(false);
        });
        return;
    }
    if (deactivateWhenDone) gameObject().setActive(false);
}

void PanelFade::onDisable() {
    // tweens() needs a current engine, hence the check.
    if (playing_ && engine::Engine::exists()) tweens().kill(playing_);
    playing_ = {};
}

bool PanelFade::isPlaying() const {
    return playing_ && engine::Engine::exists() && tweens().isActive(playing_);
}

void PanelFade::describe(engine::TypeBuilder<PanelFade>& t) {
    t.field("fromAlpha", &PanelFade::fromAlpha)
        .field("toAlpha", &PanelFade::toAlpha)
        .field("duration", &PanelFade::duration)
        .field("ignoreTimeScale", &PanelFade::ignoreTimeScale)
        .field("thereAndBack", &PanelFade::thereAndBack)
        .field("deactivateWhenDone", &PanelFade::deactivateWhenDone);
}

} // namespace tween
