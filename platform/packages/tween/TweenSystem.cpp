/*
 * Keeps the running tweens in one vector and writes their values to their targets once a frame.
 * The methods that start a tween record the target's present value as `from` and hand over to add,
 * which gives out the handle; lateFrame then advances and applies it, while complete and kill take
 * it out early. Handles are found by searching the vector, so one whose tween has ended matches
 * nothing. A completion action runs only after its tween has left the vector.
 */
#include "platform/packages/tween/TweenSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/packages/tween/Punch.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace tween {

namespace {
engine::Vector4 toVector(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}
engine::Color toColor(engine::Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
} // namespace

Handle TweenSystem::add(Tween tween) {
    tween.handle = Handle{nextId_++};
    // Id 0 means no tween, so the counter skips it when it wraps round.
    if (nextId_ == 0) nextId_ = 1;
    // The negated test catches NaN as well as negative lengths. A tween of length 0 reaches its
    // end value in the next lateFrame.
    if (!(tween.duration > 0)) tween.duration = 0;
    tweens_.push_back(std::move(tween));
    return tweens_.back().handle;
}

Handle TweenSystem::punchScale(engine::Transform& target, engine::Vector3 punch, float duration, int vibrato,
                               float elasticity, bool realTime) {
    for (const Tween& t : tweens_)
        if (t.kind == Kind::PunchScale && t.target.get() == &target) {
            // Puts the scale back to rest before it is read as `from` below. This erases from the
            // vector being looped over, so the loop must stop right after.
            complete(t.handle);
            break;
        }
    Tween t{};
    t.kind = Kind::PunchScale;
    t.target = &target;
    t.duration = duration;
    t.realTime = realTime;
    t.from = engine::Vector4(target.localScale(), 0);
    // For a punch `to` holds an offset that is added to `from`, not an end value.
    t.to = engine::Vector4(punch, 0);
    t.vibrato = vibrato;
    t.elasticity = elasticity;
    return add(std::move(t));
}

Handle TweenSystem::fadeColor(ui::Graphic& target, engine::Color to, float duration, bool realTime) {
    Tween t{};
    t.kind = Kind::GraphicColor;
    t.target = &target;
    t.duration = duration;
    t.realTime = realTime;
    t.from = toVector(target.color);
    t.to = toVector(to);
    return add(std::move(t));
}

Handle TweenSystem::fadeAlpha(ui::Graphic& target, float to, float duration, bool realTime) {
    engine::Color c = target.color;
    // Red, green and blue keep their present values as both start and end, so the fade writes
    // these back each frame along with the alpha.
    c.a = to;
    return fadeColor(target, c, duration, realTime);
}

Handle TweenSystem::fadeGroup(ui::CanvasGroup& target, float to, float duration, bool realTime) {
    Tween t{};
    t.kind = Kind::GroupAlpha;
    t.target = &target;
    t.duration = duration;
    t.realTime = realTime;
    t.from = engine::Vector4(target.alpha);
    t.to = engine::Vector4(to);
    return add(std::move(t));
}

TweenSystem::Tween* TweenSystem::find(Handle handle) {
    for (Tween& t : tweens_)
        if (t.handle == handle) return &t;
    return nullptr;
}

void TweenSystem::onComplete(Handle handle, std::function<void()> action) {
    // A tween holds one action, so a later call replaces the earlier one; an unknown or ended
    // handle is ignored.
    if (Tween* t = find(handle)) t->completed = std::move(action);
}

bool TweenSystem::isActive(Handle handle) const {
    return handle &&
           std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.handle == handle; });
}

bool TweenSystem::apply(Tween& t) {
    engine::Component* target = t.target.get();
    if (!target) return false;
    // Length 0 counts as finished, which also avoids dividing by zero.
    const float progress = t.duration > 0 ? std::clamp(t.elapsed / t.duration, 0.0f, 1.0f) : 1.0f;
    switch (t.kind) {
    case Kind::PunchScale:
        // `kind` alone says which class the target has, so it must be set together with a matching
        // target. At progress 1 punchOffset is 0, which leaves exactly `from`.
        static_cast<engine::Transform*>(target)->setLocalScale(
            engine::Vector3(t.from) + engine::Vector3(t.to) * punchOffset(progress, t.vibrato, t.elasticity));
        break;
    case Kind::GraphicColor:
        static_cast<ui::Graphic*>(target)->color = toColor(t.from + (t.to - t.from) * progress);
        break;
    case Kind::GroupAlpha:
        static_cast<ui::CanvasGroup*>(target)->alpha = t.from.x + (t.to.x - t.from.x) * progress;
        break;
    }
    return true;
}

bool TweenSystem::take(Handle handle, Tween& out) {
    auto it =
        std::find_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.handle == handle; });
    if (it == tweens_.end()) return false;
    out = std::move(*it);
    tweens_.erase(it);
    return true;
}

void TweenSystem::complete(Handle handle) {
    Tween t;
    if (!take(handle, t)) return;
    t.elapsed = t.duration;
    // When the target is gone nothing is written and the action does not run.
    if (apply(t) && t.completed) t.completed();
}

void TweenSystem::kill(Handle handle) {
    Tween t;
    take(handle, t);
}

int TweenSystem::killTweensOf(const engine::Object& target, bool completeThem) {
    // The handles are gathered first because complete and kill erase from tweens_, and a
    // completion action may add to it; either would break a loop running over the vector itself.
    std::vector<Handle> handles;
    for (const Tween& t : tweens_)
        if (t.target.get() == &target) handles.push_back(t.handle);
    for (Handle h : handles)
        completeThem ? complete(h) : kill(h);
    return static_cast<int>(handles.size());
}

void TweenSystem::lateFrame(float deltaTime) {
    const float realDelta = engine_.time().unscaledDeltaTime();
    std::vector<Tween> finished;
    for (std::size_t i = 0; i < tweens_.size();) {
        Tween& t = tweens_[i];
        t.elapsed += t.realTime ? realDelta : deltaTime;
        const bool alive = apply(t);
        if (alive && t.elapsed < t.duration) {
            ++i;
            continue;
        }
        // A finished tween is moved out before its slot is erased. The index stays put, since the
        // next tween slides into that slot.
        if (alive) finished.push_back(std::move(t));
        tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Completion actions run after the list is settled: they may start new tweens.
    for (Tween& t : finished)
        if (t.completed) t.completed();
}

TweenSystem& install(engine::Engine& engine) {
    if (auto* existing = engine.subsystem<TweenSystem>()) return *existing;
    return engine.addSubsystem<TweenSystem>(engine);
}

TweenSystem& tweens() {
    return install(engine::Engine::current());
}

} // namespace tween
