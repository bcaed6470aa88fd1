#pragma once

#include "platform/anim/AnimationLibrary.h"
#include "platform/engine/Subsystem.h"

#include <vector>

namespace engine {
class Engine;
}

namespace anim {

class AnimationController;
class ClipPlayer;

// Steps every enabled AnimationController and ClipPlayer of an engine: in the frame's animation
// phase (after lateUpdate) by the scaled delta, or by the real delta for UpdateMode::UnscaledTime,
// or after each physics step by the fixed step for UpdateMode::AnimatePhysics. Controllers step in
// the order they were enabled, then the clip players. Keeps the engine's animation library.
class AnimationSystem final : public engine::Subsystem {
public:
    // The current engine's system, or null when none is installed.
    static AnimationSystem* find();

    AnimationLibrary& library() { return library_; }

    void fixedStep(float fixedDelta) override;
    void lateFrame(float deltaTime) override;

    // Component use (onEnable / onDisable).
    void add(AnimationController& controller);
    void remove(AnimationController& controller);
    void add(ClipPlayer& player);
    void remove(ClipPlayer& player);
    std::size_t controllerCount() const;

private:
    template <class T> void step(std::vector<T*>& list, bool physics, float delta, float unscaled);

    AnimationLibrary library_;
    std::vector<AnimationController*> controllers_;
    std::vector<ClipPlayer*> players_;
    int stepping_ = 0;
    bool holes_ = false;
};

// Adds the animation system to an engine (once; later calls return the one already there).
// Controllers and clip players install it themselves when first enabled.
AnimationSystem& install(engine::Engine& engine);

} // namespace anim
