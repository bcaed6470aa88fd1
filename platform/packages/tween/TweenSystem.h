#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Subsystem.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Component;
class Engine;
class Transform;
} // namespace engine

namespace ui {
class CanvasGroup;
class Graphic;
} // namespace ui

namespace tween {

// Names one running tween; zero is none. A finished or killed tween's handle reads as inactive.
struct Handle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Handle&) const = default;
};

// The tweens of one engine, advanced once a frame after lateUpdate. Each tween runs in game time
// (standing still while the time scale is 0) unless started in real time. A tween dies with its
// target: when the target is destroyed the tween is dropped without touching it.
class TweenSystem final : public engine::Subsystem {
public:
    explicit TweenSystem(engine::Engine& engine) : engine_(engine) {}

    // Shakes the local scale out along `punch` and back (see punchOffset), ending exactly where it
    // started. A punch started on a transform that is still punching first completes the old one, so
    // punches never pile up and the scale always comes home.
    Handle punchScale(engine::Transform& target, engine::Vector3 punch, float duration, int vibrato,
                      float elasticity, bool realTime = false);
    // Moves a graphic's colour (all four channels) or only its alpha to the target.
    Handle fadeColor(ui::Graphic& target, engine::Color to, float duration, bool realTime = false);
    Handle fadeAlpha(ui::Graphic& target, float to, float duration, bool realTime = false);
    // Moves a canvas group's alpha to the target.
    Handle fadeGroup(ui::CanvasGroup& target, float to, float duration, bool realTime = false);

    // Called once when the tween reaches its end (also by complete), never when killed.
    void onComplete(Handle handle, std::function<void()> action);
    bool isActive(Handle handle) const;
    // Jumps to the end value, runs the completion action and drops the tween.
    void complete(Handle handle);
    // Drops the tween where it stands.
    void kill(Handle handle);
    // Drops (or completes) every tween of this target; returns how many.
    int killTweensOf(const engine::Object& target, bool completeThem = false);
    std::size_t activeCount() const { return tweens_.size(); }

    void lateFrame(float deltaTime) override;

private:
    enum class Kind { PunchScale, GraphicColor, GroupAlpha };
    struct Tween {
        Handle handle;
        Kind kind;
        engine::Ref<engine::Component> target;
        float duration = 0;
        float elapsed = 0;
        bool realTime = false;
        engine::Vector4 from{0};
        engine::Vector4 to{0};
        int vibrato = 0;
        float elasticity = 0;
        std::function<void()> completed;
    };

    Handle add(Tween tween);
    Tween* find(Handle handle);
    // Writes the tween's value at its elapsed time; false when the target is gone.
    static bool apply(Tween& tween);
    // Removes and returns the tween with this handle.
    bool take(Handle handle, Tween& out);

    engine::Engine& engine_;
    std::vector<Tween> tweens_;
    std::uint32_t nextId_ = 1;
};

// Adds the tween system to an engine (once; later calls return the one already there).
TweenSystem& install(engine::Engine& engine);
// The tween system of the current engine, added on first use.
TweenSystem& tweens();

} // namespace tween
