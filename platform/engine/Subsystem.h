#pragma once

namespace engine {

class Scene;

// Per-frame work of a platform layer (physics, animation, canvas, audio…), called by the engine's
// frame loop at fixed points. Added with Engine::addSubsystem; called in the order added.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // After every fixedUpdate of a fixed step (the physics step and its callbacks).
    virtual void fixedStep(float /*fixedDelta*/) {}
    // After the input source has fed this frame's input (pointer clicks, presses by path).
    virtual void inputReady() {}
    // After lateUpdate: the packages' per-frame work (animation, tweens, camera).
    virtual void lateFrame(float /*deltaTime*/) {}
    // Drawing, before onGUI.
    virtual void draw() {}
    // After onGUI, before end-of-frame routines.
    virtual void afterGUI() {}
    // A scene was created and activated / is about to be destroyed.
    virtual void sceneLoaded(Scene&) {}
    virtual void sceneUnloading(Scene&) {}
};

} // namespace engine
