/*
 * Computes a graphic's tint on demand: a fade stores its end colours and start time, and no
 * per-frame update is needed. Reading the tint also retires a finished fade, which is why the
 * const methods change mutable state.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/Engine.h"

#include <algorithm>

namespace ui {

double Graphic::clock(bool realTime) const {
    if (!engine::Engine::exists()) return 0;
    const engine::Time& time = engine::time();
    return realTime ? time.unscaledTime() : time.time();
}

void Graphic::startFade(engine::Color target, float duration, bool realTime) {
    // Read before the fade is replaced, so an interrupted fade continues from its current blend.
    const engine::Color from = tint();
    // Written as a negation so that a NaN duration also applies at once.
    if (!(duration > 0)) {
        tint_ = target;
        fade_.reset();
        return;
    }
    fade_ = Fade{from, target, clock(realTime), duration, realTime};
}

void Graphic::crossFadeColor(engine::Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = tint().a;
    startFade(target, duration, ignoreTimeScale);
}

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    engine::Color target = tint();
    target.a = alpha;
    startFade(target, duration, ignoreTimeScale);
}

engine::Color Graphic::tint() const {
    if (!fade_) return tint_;
    // Must use the clock the fade started on, as game and real time can differ.
    const double elapsed = clock(fade_->realTime) - fade_->start;
    const float t = static_cast<float>(std::clamp(elapsed / fade_->duration, 0.0, 1.0));
    if (t >= 1) {
        tint_ = fade_->to;
        fade_.reset();
        return tint_;
    }
    return engine::Color::lerp(fade_->from, fade_->to, t);
}

engine::Color Graphic::displayedColor() const {
    const engine::Color t = tint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
}

// The tint is read first so that a fade whose time is up no longer counts.
bool Graphic::isFading() const {
    (void)tint();
    return fade_.has_value();
}

void Graphic::describe(engine::TypeBuilder<Graphic>& t) {
    t.field("color", &Graphic::color).field("receivesPointer", &Graphic::receivesPointer);
}

} // namespace ui
