#pragma once

#include "platform/anim/AssetRefs.h"
#include "platform/anim/BoundPose.h"
#include "platform/anim/ControllerAsset.h"
#include "platform/anim/StateBehaviour.h"
#include "platform/anim/StateInfo.h"
#include "platform/anim/UpdateMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

// Plays a controller asset (ControllerAsset.h) on the model it sits on: a state machine per layer
// that moves between states by its transitions, blends the clips of the states it is in and between
// (and the layers, by weight and mask) and writes the pose to the model's parts.
//
// In a scene file:
//   { "type": "AnimationController", "controller": "Rider", "applyRootMotion": false,
//     "updateMode": "Normal", "speed": 1, "keepStateOnDisable": false }
// In code: `auto& a = object.addComponent<anim::AnimationController>(); a.setController("Rider");`
//
// Evaluation. The animation system (AnimationSystem.h) steps every enabled controller once a frame
// after lateUpdate (or with each physics step, see `updateMode`). A step, layer by layer: requests
// made since the last step (play, crossFade) take effect; playing states advance by
// delta × state speed × speed parameter × `speed`; a finished transition ends (its sources exit);
// any-state transitions, then the current state's, are tested (while a transition runs, only
// any-state ones and, for an "interruption": "next" transition, those of its destination); state
// behaviours get their update. Then clip events fire, the pose is sampled and written, and root
// motion is handed on. The first step enters each layer's default state (a play() asked for before
// it jumps straight to its state instead; a cross-fade fades from the default state).
//
// Part paths are resolved to transforms when the asset is bound (first use, setController, rebind);
// parts added later need a rebind(). The parts' local values at binding are the bind pose: a channel
// no playing clip animates rests there.
//
// Names that match no parameter, state or layer are refused with a warning (once per name).
class AnimationController : public engine::Behaviour {
public:
    // The asset, by name in scene files. Assigning in code needs setController() to take effect.
    ControllerRef controller;
    // With root motion on, the clips' curves on the object itself (the empty path) move the object
    // by their change each step, turned into its current facing: through its CharacterMover when it
    // has one (physics::CharacterMover::move), else by moving its transform; or through
    // `onAnimatorMove` when that is set. Off, those curves set the object's local position and
    // rotation like any part's. Writable at any time (RootMotionBehaviour switches it per state).
    bool applyRootMotion = false;
    UpdateMode updateMode = UpdateMode::Normal;
    // Multiplies every state's speed.
    float speed = 1;
    // Off (the default), an object switched off and on again starts over from its default states
    // and parameter values; on, it carries on where it stopped.
    bool keepStateOnDisable = false;
    // When set, root motion is handed to this instead of moving the object; read deltaPosition()
    // and deltaRotation() inside it.
    std::function<void(AnimationController&)> onAnimatorMove;
    // Called at the end of every step, once the pose is written and root motion handed on: the place
    // for touches to parts that must see this step's pose and stay on top of it (a head turned toward
    // a target, a wheel spun by code). lateUpdate runs before the animation step, so what it does to
    // an animated part is overwritten.
    std::function<void(AnimationController&)> onAnimated;

    // ---- asset ----------------------------------------------------------------------------------
    // Binds an asset (null: none) and starts it over: default states, default parameter values.
    void setController(std::shared_ptr<const ControllerAsset> asset);
    // By name, through the animation library; false (with a logged error) when it does not load.
    bool setController(std::string_view name);
    const ControllerAsset* asset() const { return asset_.get(); }
    // The parts of the asset's clips that this object lacks (they are left alone).
    int missingParts() const { return pose_.missingParts(); }

    // ---- parameters -----------------------------------------------------------------------------
    // Index of a parameter by name, or -1; the index forms skip the name look-up.
    int parameterIndex(std::string_view name) const;
    bool hasParameter(std::string_view name) const { return parameterIndex(name) >= 0; }
    void setFloat(std::string_view name, float value);
    // Moves the float toward `value` smoothly, as if it reached it in about `dampTime` seconds; call
    // every frame with the frame's delta.
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken (or resetTrigger, or rebind).
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    bool getTrigger(std::string_view name) const { return getBool(name); }
    void setFloat(int parameter, float value);
    float getFloat(int parameter) const;
    void setBool(int parameter, bool value);
    void setInteger(int parameter, int value);
    void setTrigger(int parameter);

    // ---- layers ---------------------------------------------------------------------------------
    int layerCount() const;
    int layerIndex(std::string_view name) const;
    std::string_view layerName(int layer) const;
    // 0..1; the first layer always counts as 1.
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    // ---- states ---------------------------------------------------------------------------------
    // Jumps to a state at the next step, at `normalizedTime`, ending any transition (the states
    // left exit). Layer -1: the first layer with a state of that name.
    void play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // Starts a transition into a state at the next step, lasting `normalizedDuration` of the current
    // state's length; the destination starts at `normalizedOffset`. It may cut into a running
    // transition: what was playing fades out from where it was.
    void crossFade(std::string_view state, float normalizedDuration, int layer = -1,
                   float normalizedOffset = 0);
    // The same with the duration in seconds.
    void crossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedOffset = 0);
    bool hasState(int layer, std::string_view state) const;
    // The state a layer is in (during a transition: the one it is leaving). Names and tags stay valid
    // while this asset stays bound.
    StateInfo currentStateInfo(int layer) const;
    // During a transition, its destination; otherwise an empty info.
    StateInfo nextStateInfo(int layer) const;
    bool isInTransition(int layer) const;
    // Back to the start: the bind pose is written back, parts are resolved again, parameters take
    // their defaults, every layer returns to its default state (the states playing exit; the
    // defaults enter at the next step) and pending requests are dropped. Called from inside a state
    // behaviour or clip event it takes effect at the end of that step.
    void rebind();

    // ---- root motion ----------------------------------------------------------------------------
    // The root motion of the last step: world-space movement, and the turn to apply on the right
    // of the object's rotation.
    engine::Vector3 deltaPosition() const { return deltaPosition_; }
    engine::Quaternion deltaRotation() const { return deltaRotation_; }

    // ---- behaviours -----------------------------------------------------------------------------
    // The state behaviours of this controller (its own instances), of one state or all.
    std::vector<StateBehaviour*> behaviours(int layer, std::string_view state) const;
    template <class T> T* getBehaviour() const {
        for (const auto& layer : layers_)
            for (const auto& state : layer.behaviours)
                for (const auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }

    // ---- evaluation -----------------------------------------------------------------------------
    // One step of `deltaTime` seconds now (the system does this every frame; tests and tools may).
    void evaluate(float deltaTime);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    static void describe(engine::TypeBuilder<AnimationController>& t) {
        t.field("controller", &AnimationController::controller)
            .field("applyRootMotion", &AnimationController::applyRootMotion)
            .field("updateMode", &AnimationController::updateMode)
            .field("speed", &AnimationController::speed)
            .field("keepStateOnDisable", &AnimationController::keepStateOnDisable)
            .method("SetTrigger", &AnimationController::setTriggerByName)
            .method("ResetTrigger", &AnimationController::resetTriggerByName)
            .method("Play", &AnimationController::playByName)
            .method("Rebind", &AnimationController::rebind);
    }

private:
    struct Playing {
        int state = 0;
        float time = 0;
        float previous = 0;
        float fadeFrom = 1;
        bool fresh = true;
    };
    struct Request {
        bool pending = false;
        int state = 0;
        float duration = 0;
        bool fixed = false;
        float offset = 0;
    };
    struct LayerRun {
        std::vector<Playing> entries; // the last is the current state or the transition's destination
        bool started = false;
        bool transitioning = false;
        float elapsed = 0;
        float duration = 0;
        Interruption interruption = Interruption::None;
        float weight = 1;
        Request request;
        std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours; // per state
    };

    void setTriggerByName(std::string name) { setTrigger(name); }
    void resetTriggerByName(std::string name) { resetTrigger(name); }
    void playByName(std::string name) { play(name); }

    bool ensureBound();
    void bind();
    void resetState(bool callExits);
    int parameterFor(std::string_view name, ParameterType type, const char* what) const;
    void warnOnce(const std::string& message) const;
    int findLayerWithState(std::string_view state, int layer, const char* what) const;
    void request(std::string_view state, int layer, float duration, bool fixed, float offset,
                 const char* what);

    const State& stateOf(int layer, const Playing& p) const;
    float stateLength(const State& s) const;
    float stateSpeed(const State& s) const;
    void blendWeights(const State& s, std::vector<float>& out) const;
    float entryWeight(const LayerRun& run, std::size_t index) const;
    StateInfo infoOf(int layer, const Playing& p) const;

    void stepLayer(int layer, float dt);
    void applyRequest(int layer);
    bool takeTransitions(int layer);
    bool conditionsMet(const Transition& t, const Playing& from) const;
    void startTransition(int layer, int state, float seconds, float offset, Interruption interruption);
    void enter(int layer, const Playing& p);
    void exit(int layer, const Playing& p);
    void fireEvents();
    void samplePose();
    void rootMotion(float dt);
    void deliverRootMotion();

    std::shared_ptr<const ControllerAsset> asset_;
    BoundPose pose_;
    std::vector<float> values_;
    std::vector<float> dampVelocity_;
    std::vector<LayerRun> layers_;
    std::vector<float> blendScratch_;
    std::vector<float> drivenSum_;
    std::vector<float> drivenWeight_;
    engine::Vector3 deltaPosition_{0, 0, 0};
    engine::Quaternion deltaRotation_{1, 0, 0, 0};
    mutable std::vector<std::string> warned_;
    bool bound_ = false;
    bool evaluating_ = false;
    bool rebindLater_ = false;
    bool resetOnEnable_ = false;
    bool registered_ = false;
};

} // namespace anim
