/*
 * Plays a controller asset on a game object. The asset is shared and read-only; what changes
 * during play sits in layers_, where each layer lists its playing states with the newest last, and
 * in values_, which stores parameters of all types as floats in the asset's order. evaluate() runs
 * one step: it advances the layers and takes transitions, sends clip events, writes the blended
 * pose and then applies root motion. User code runs inside that step, so state requests wait in
 * their layer, a rebind waits for the end and an asset change is refused.
 */
#include "platform/anim/AnimationController.h"

#include "platform/anim/AnimationLibrary.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/RootMotion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/GuardedCall.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>

namespace anim {

namespace {

// The cap includes the state being faded in, so at most seven older ones fade out beside it.
constexpr std::size_t maximumBlendEntries = 8;

// Moves a value towards its target like a critically damped spring, easing in and out. `velocity`
// carries the motion from call to call, so it must belong to one value only. A zero, negative or
// NaN time step changes nothing.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of exp(-x). With a smooth time of 0.2 s and a step of 0.02 s, omega is
    // 10 and x is 0.2, which gives 0.8189 against the exact 0.8187.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (output > target)) {
        // The velocity is cleared together with the value; otherwise the next call would push on
        // past the target.
        output = target;
        velocity = 0;
    }
    return output;
}

} // namespace

// ---- binding ------------------------------------------------------------------------------------

void AnimationController::setController(std::shared_ptr<const ControllerAsset> asset) {
    // State behaviours and event handlers run while the step holds indexes and references into the
    // current asset and layers, so replacing them there would leave those dangling.
    if (evaluating_) {
        engine::Log::logWarning("AnimationController on '" + gameObject().name() +
                                "': the asset cannot change during its own step; ignored");
        return;
    }
    // The old states are left before anything is replaced, because their exit callbacks look up
    // names and lengths in the old asset, and bind() throws away the entries and behaviours.
    if (bound_) resetState(true);
    controller.asset = std::move(asset);
    controller.name = controller.asset ? controller.asset->name : std::string();
    bound_ = false;
    ensureBound();
}

// An unknown name returns false and leaves the current asset playing.
bool AnimationController::setController(std::string_view name) {
    auto asset = AnimationLibrary::current().controller(name);
    if (!asset) return false;
    setController(asset);
    return true;
}

// Binding happens on first use, so parameters and states can be used before awake() has run. A
// bind without an asset also counts as done: it is not tried again until setController() clears
// the flag.
bool AnimationController::ensureBound() {
    if (bound_) return asset_ != nullptr;
    bind();
    return asset_ != nullptr;
}

// Rebuilds everything that depends on the asset. The parameter arrays are sized together because
// they share one index. Without an asset values_ is emptied, which turns the setters that take an
// index into no-ops.
void AnimationController::bind() {
    bound_ = true;
    asset_ = controller.asset;
    layers_.clear();
    warned_.clear();
    if (!asset_) {
        pose_ = BoundPose();
        values_.clear();
        return;
    }
    pose_.bind(gameObject(), asset_->layout());
    values_.resize(asset_->parameters.size());
    dampVelocity_.assign(asset_->parameters.size(), 0);
    drivenSum_.assign(asset_->parameters.size(), 0);
    drivenWeight_.assign(asset_->parameters.size(), 0);
    for (std::size_t i = 0; i < asset_->parameters.size(); ++i)
        values_[i] = asset_->parameters[i].defaultValue;
    layers_.resize(asset_->layers.size());
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const Layer& layer = asset_->layers[l];
        LayerRun& run = layers_[l];
        // The base layer plays at full weight whatever the asset says, since there is nothing
        // beneath it to show through.
        run.weight = l == 0 ? 1.0f : layer.weight;
        run.entries.reserve(maximumBlendEntries);
        run.behaviours.resize(layer.states.size());
        // Behaviour objects are created per controller and kept under their state's index, so two
        // objects sharing an asset do not share behaviour state. A type that cannot be created is
        // left out.
        for (std::size_t s = 0; s < layer.states.size(); ++s)
            for (const BehaviourSpec& spec : layer.states[s].behaviours)
                if (auto b = StateBehaviours::create(spec.type, spec.fields))
                    run.behaviours[s].push_back(std::move(b));
    }
}

// Returns the layers and parameters to where bind() left them, but keeps the behaviour objects and
// does not touch the pose. The default state is entered by the next step, because `started` is
// cleared.
void AnimationController::resetState(bool callExits) {
    if (!asset_) return;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        if (callExits) {
            // The exits run before the entries, request and parameters are cleared. The callbacks
            // therefore still read the last parameter values, and a play() they ask for on this
            // layer is dropped.
            std::vector<Playing> leaving = run.entries;
            for (const Playing& p : leaving)
                exit(static_cast<int>(l), p);
        }
        run.entries.clear();
        run.started = false;
        run.transitioning = false;
        run.elapsed = run.duration = 0;
        run.request = {};
        run.weight = l == 0 ? 1.0f : asset_->layers[l].weight;
    }
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i] = asset_->parameters[i].defaultValue;
        dampVelocity_[i] = 0;
    }
    deltaPosition_ = engine::Vector3(0);
    deltaRotation_ = engine::Quaternion(1, 0, 0, 0);
}

// Restarts the controller on the same asset and binds the pose to the object's parts again, as is
// needed after child objects change.
void AnimationController::rebind() {
    if (evaluating_) {
        // The step in progress still uses the pose and the entries; evaluate() carries out the
        // postponed call when it ends.
        rebindLater_ = true;
        return;
    }
    if (!bound_) {
        ensureBound();
        return;
    }
    resetState(true);
    pose_.restoreBindPose();
    if (asset_) pose_.bind(gameObject(), asset_->layout());
}

// ---- lifecycle ----------------------------------------------------------------------------------

void AnimationController::awake() {
    ensureBound();
}

void AnimationController::onEnable() {
    // The reset owed from the last disable is done here, so the exit callbacks of the old states
    // run on re-enabling, not on disabling. Until then the state queries still report where
    // playback stopped.
    if (resetOnEnable_) {
        resetOnEnable_ = false;
        if (bound_) resetState(true);
    }
    ensureBound();
    install(engine::Engine::current()).add(*this);
    registered_ = true;
}

void AnimationController::onDisable() {
    // The system is looked up without being created, as it may already be gone during shutdown.
    if (registered_)
        if (auto* system = AnimationSystem::find()) system->remove(*this);
    registered_ = false;
    resetOnEnable_ = !keepStateOnDisable;
}

void AnimationController::onDestroy() {
    // Does nothing when onDisable() has already taken the controller out of the system.
    if (registered_)
        if (auto* system = AnimationSystem::find()) system->remove(*this);
    registered_ = false;
}

// ---- parameters ---------------------------------------------------------------------------------

void AnimationController::warnOnce(const std::string& message) const {
    // Keeps a mistake repeated every frame from flooding the log: a message already remembered is
    // not logged again. The list holds 64 texts; further new ones are logged each time they occur.
    // bind() empties the list, so a new asset warns afresh.
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    if (warned_.size() < 64) warned_.push_back(message);
    engine::Log::logWarning("AnimationController on '" + gameObject().name() + "': " + message);
}

// A quiet lookup for code that keeps the index and uses the faster overloads. The const_cast is
// there because even a read may be the first use and have to bind.
int AnimationController::parameterIndex(std::string_view name) const {
    if (!const_cast<AnimationController*>(this)->ensureBound()) return -1;
    return asset_->parameterIndex(name);
}

// Shared by the accessors that take a name: finds the parameter, checks its type and warns on
// failure. Callers treat -1 as "do nothing" or return a zero value. `what` names the calling
// method in the warning.
int AnimationController::parameterFor(std::string_view name, ParameterType type, const char* what) const {
    if (!const_cast<AnimationController*>(this)->ensureBound()) {
        warnOnce(std::string(what) + " \"" + std::string(name) + "\": no controller asset");
        return -1;
    }
    const int p = asset_->parameterIndex(name);
    if (p < 0) {
        warnOnce(std::string(what) + ": no parameter \"" + std::string(name) + "\" in \"" + asset_->name +
                 "\"");
        return -1;
    }
    const ParameterType actual = asset_->parameters[static_cast<std::size_t>(p)].type;
    // Bool and Trigger stand in for each other because both are stored as 0 or 1. Float and Int do
    // not mix.
    const bool fits = actual == type || (type == ParameterType::Bool && actual == ParameterType::Trigger) ||
                      (type == ParameterType::Trigger && actual == ParameterType::Bool);
    if (!fits) {
        warnOnce(std::string(what) + ": parameter \"" + std::string(name) + "\" is of another type");
        return -1;
    }
    return p;
}

void AnimationController::setFloat(std::string_view name, float value) {
    // A failed lookup passes -1 on, which the index overload ignores.
    setFloat(parameterFor(name, ParameterType::Float, "setFloat"), value);
}

// Moves only part of the way per call, so it has to be called every frame to reach `value`. The
// velocity is kept per parameter between calls.
void AnimationController::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    const int p = parameterFor(name, ParameterType::Float, "setFloat");
    if (p < 0) return;
    const std::size_t i = static_cast<std::size_t>(p);
    values_[i] = smoothDamp(values_[i], value, dampVelocity_[i], dampTime, deltaTime);
}

float AnimationController::getFloat(std::string_view name) const {
    return getFloat(parameterFor(name, ParameterType::Float, "getFloat"));
}

void AnimationController::setInteger(std::string_view name, int value) {
    setInteger(parameterFor(name, ParameterType::Int, "setInteger"), value);
}

int AnimationController::getInteger(std::string_view name) const {
    const int p = parameterFor(name, ParameterType::Int, "getInteger");
    // Rounds instead of truncating, because a float curve may have left a fraction in the value:
    // 1.9999 reads as 2.
    return p < 0 ? 0 : static_cast<int>(std::lround(values_[static_cast<std::size_t>(p)]));
}

void AnimationController::setBool(std::string_view name, bool value) {
    setBool(parameterFor(name, ParameterType::Bool, "setBool"), value);
}

bool AnimationController::getBool(std::string_view name) const {
    const int p = parameterFor(name, ParameterType::Bool, "getBool");
    return p >= 0 && values_[static_cast<std::size_t>(p)] != 0;
}

void AnimationController::setTrigger(std::string_view name) {
    setTrigger(parameterFor(name, ParameterType::Trigger, "setTrigger"));
}

void AnimationController::resetTrigger(std::string_view name) {
    const int p = parameterFor(name, ParameterType::Trigger, "resetTrigger");
    if (p >= 0) values_[static_cast<std::size_t>(p)] = 0;
}

void AnimationController::setFloat(int parameter, float value) {
    // The range test also takes in the -1 of a failed lookup. The parameter's type is not checked
    // here.
    if (parameter < 0 || parameter >= static_cast<int>(values_.size())) return;
    // A NaN stored here would spread into blend weights, state times and the pose, so non-finite
    // input becomes 0.
    values_[static_cast<std::size_t>(parameter)] = std::isfinite(value) ? value : 0.0f;
}

float AnimationController::getFloat(int parameter) const {
    if (parameter < 0 || parameter >= static_cast<int>(values_.size())) return 0;
    return values_[static_cast<std::size_t>(parameter)];
}

void AnimationController::setBool(int parameter, bool value) {
    if (parameter < 0 || parameter >= static_cast<int>(values_.size())) return;
    values_[static_cast<std::size_t>(parameter)] = value ? 1.0f : 0.0f;
}

void AnimationController::setInteger(int parameter, int value) {
    if (parameter < 0 || parameter >= static_cast<int>(values_.size())) return;
    // A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded.
    values_[static_cast<std::size_t>(parameter)] = static_cast<float>(value);
}

// A trigger is a bool that stays set until a transition with a condition on it is taken or
// resetTrigger() is called.
void AnimationController::setTrigger(int parameter) {
    setBool(parameter, true);
}

// ---- layers -------------------------------------------------------------------------------------

int AnimationController::layerCount() const {
    return const_cast<AnimationController*>(this)->ensureBound() ? static_cast<int>(layers_.size()) : 0;
}

int AnimationController::layerIndex(std::string_view name) const {
    return const_cast<AnimationController*>(this)->ensureBound() ? asset_->layerIndex(name) : -1;
}

std::string_view AnimationController::layerName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return asset_->layers[static_cast<std::size_t>(layer)].name;
}

float AnimationController::layerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void AnimationController::setLayerWeight(int layer, float weight) {
    // Layer 0 is refused along with invalid indexes, which keeps its weight at 1.
    if (layer <= 0 || layer >= layerCount()) return;
    layers_[static_cast<std::size_t>(layer)].weight =
        std::isfinite(weight) ? std::clamp(weight, 0.0f, 1.0f) : 0.0f;
}

// ---- states -------------------------------------------------------------------------------------

int AnimationController::findLayerWithState(std::string_view state, int layer, const char* what) const {
    if (!const_cast<AnimationController*>(this)->ensureBound()) {
        warnOnce(std::string(what) + " \"" + std::string(state) + "\": no controller asset");
        return -1;
    }
    // A layer that is given is searched alone; a negative one means the first layer that has the
    // state, in asset order.
    if (layer >= 0) {
        if (layer < static_cast<int>(layers_.size()) && asset_->stateIndex(layer, state) >= 0) return layer;
        warnOnce(std::string(what) + ": no state \"" + std::string(state) + "\" in layer " +
                 std::to_string(layer));
        return -1;
    }
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
        if (asset_->stateIndex(l, state) >= 0) return l;
    warnOnce(std::string(what) + ": no state \"" + std::string(state) + "\" in \"" + asset_->name + "\"");
    return -1;
}

// Only records the wish; the layer's next step carries it out. There is one slot per layer, so of
// several requests between two steps the last wins, while one that names an unknown state leaves
// an earlier request in place.
void AnimationController::request(std::string_view state, int layer, float duration, bool fixed, float offset,
                                  const char* what) {
    const int l = findLayerWithState(state, layer, what);
    if (l < 0) return;
    Request& r = layers_[static_cast<std::size_t>(l)].request;
    r.pending = true;
    r.state = asset_->stateIndex(l, state);
    r.duration = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0f;
    r.fixed = fixed;
    r.offset = std::isfinite(offset) ? offset : 0.0f;
}

void AnimationController::play(std::string_view state, int layer, float normalizedTime) {
    // A fixed duration of zero is what stepLayer() and applyRequest() recognise as a jump.
    request(state, layer, 0, true, normalizedTime, "play");
}

void AnimationController::crossFade(std::string_view state, float normalizedDuration, int layer,
                                    float normalizedOffset) {
    // The duration is a fraction of the newest state's length: 0.25 during a 2 s state fades for
    // 0.5 s.
    request(state, layer, normalizedDuration, false, normalizedOffset, "crossFade");
}

void AnimationController::crossFadeInFixedTime(std::string_view state, float seconds, int layer,
                                               float normalizedOffset) {
    request(state, layer, seconds, true, normalizedOffset, "crossFadeInFixedTime");
}

bool AnimationController::hasState(int layer, std::string_view state) const {
    return const_cast<AnimationController*>(this)->ensureBound() && asset_->stateIndex(layer, state) >= 0;
}

const State& AnimationController::stateOf(int layer, const Playing& p) const {
    return asset_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(p.state)];
}

// Fills `out` with one weight per motion, at most two of them above zero. Motions must be sorted
// by threshold. With thresholds 0, 2 and 6 and a parameter of 3, the value lies a quarter of the
// way from 2 to 6, so the weights are 0, 0.75 and 0.25.
void AnimationController::blendWeights(const State& s, std::vector<float>& out) const {
    const std::size_t n = s.motions.size();
    out.assign(n, 0);
    if (n == 0) return;
    if (n == 1 || s.blendParameter < 0) {
        out[0] = 1;
        return;
    }
    const float v = values_[static_cast<std::size_t>(s.blendParameter)];
    // Outside the threshold range the nearest end motion plays alone; values are not extrapolated.
    if (v <= s.motions.front().threshold) {
        out.front() = 1;
        return;
    }
    if (v >= s.motions.back().threshold) {
        out.back() = 1;
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const float a = s.motions[i].threshold;
        const float b = s.motions[i + 1].threshold;
        if (v >= a && v <= b) {
            const float t = b > a ? (v - a) / (b - a) : 1.0f;
            out[i] = 1 - t;
            out[i + 1] = t;
            return;
        }
    }
}

// The length of one cycle in seconds, averaged by blend weight: clips of 1 s and 2 s at 0.75 and
// 0.25 give 1.25 s. It therefore changes with the blend parameter, which keeps blended clips in
// step. A state or motion without a clip counts as 1 s, and the result stays above zero because
// stepLayer() divides by it.
float AnimationController::stateLength(const State& s) const {
    if (s.motions.empty()) return 1;
    if (s.motions.size() == 1) return s.motions[0].clip ? s.motions[0].clip->length() : 1;
    std::vector<float> w;
    blendWeights(s, w);
    float length = 0;
    for (std::size_t i = 0; i < w.size(); ++i)
        length += w[i] * (s.motions[i].clip ? s.motions[i].clip->length() : 1);
    return length > 1e-4f ? length : 1e-4f;
}

// The factors multiply, so a zero in any of them freezes the state and a negative product plays it
// backwards.
float AnimationController::stateSpeed(const State& s) const {
    float v = s.speed * speed;
    if (s.speedParameter >= 0) v *= values_[static_cast<std::size_t>(s.speedParameter)];
    return v;
}

StateInfo AnimationController::infoOf(int layer, const Playing& p) const {
    const State& s = stateOf(layer, p);
    StateInfo info;
    info.name = s.name;
    info.tag = s.tag;
    // Counts whole cycles as well: 2.5 means halfway through the third pass.
    info.normalizedTime = p.time;
    info.length = stateLength(s);
    info.speed = stateSpeed(s);
    // The first motion decides for a whole blend.
    info.loop = !s.motions.empty() && s.motions[0].clip && s.motions[0].clip->loop();
    info.state = p.state;
    return info;
}

StateInfo AnimationController::currentStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (run.entries.empty()) {
        // Not stepped yet: the default state, at its start.
        Playing p;
        p.state = asset_->layers[static_cast<std::size_t>(layer)].defaultState;
        return infoOf(layer, p);
    }
    const std::size_t n = run.entries.size();
    // During a fade the current state is the one being left, just before the newest entry. If a
    // fade from A to B is interrupted by C, the entries are A, B, C and B is reported.
    return infoOf(layer, run.transitioning && n >= 2 ? run.entries[n - 2] : run.entries[n - 1]);
}

StateInfo AnimationController::nextStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (!run.transitioning || run.entries.empty()) return {};
    return infoOf(layer, run.entries.back());
}

bool AnimationController::isInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return layers_[static_cast<std::size_t>(layer)].transitioning;
}

// The pointers belong to the layer and become invalid when another asset is set. They survive
// rebind(), which keeps the behaviour objects.
std::vector<StateBehaviour*> AnimationController::behaviours(int layer, std::string_view state) const {
    std::vector<StateBehaviour*> out;
    const int s =
        const_cast<AnimationController*>(this)->ensureBound() ? asset_->stateIndex(layer, state) : -1;
    if (s < 0) return out;
    for (const auto& b : layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(s)])
        out.push_back(b.get());
    return out;
}

// ---- the step -----------------------------------------------------------------------------------

void AnimationController::enter(int layer, const Playing& p) {
    auto& list = layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(p.state)];
    if (list.empty()) return;
    // The info is taken once, before the calls, so all behaviours of the state see the same values
    // even if one changes a parameter.
    const StateInfo info = infoOf(layer, p);
    for (std::size_t i = 0; i < list.size(); ++i)
        engine::guardedCall(*this, "onStateEnter", [&] { list[i]->onStateEnter(*this, info, layer); });
}

void AnimationController::exit(int layer, const Playing& p) {
    auto& list = layers_[static_cast<std::size_t>(layer)].behaviours[static_cast<std::size_t>(p.state)];
    if (list.empty()) return;
    const StateInfo info = infoOf(layer, p);
    for (std::size_t i = 0; i < list.size(); ++i)
        engine::guardedCall(*this, "onStateExit", [&] { list[i]->onStateExit(*this, info, layer); });
}

// The share of one entry in its layer. The newest rises with t while the others shrink from the
// weight they had when the fade began. If C starts when A and B stand at 0.6 and 0.4, then halfway
// through they weigh 0.3, 0.2 and 0.5.
float AnimationController::entryWeight(const LayerRun& run, std::size_t index) const {
    const std::size_t n = run.entries.size();
    if (!run.transitioning) return index + 1 == n ? 1.0f : 0.0f;
    const float t = run.duration > 0 ? std::clamp(run.elapsed / run.duration, 0.0f, 1.0f) : 1.0f;
    if (index + 1 == n) return t;
    return run.entries[index].fadeFrom * (1 - t);
}

void AnimationController::startTransition(int layer, int state, float seconds, float offset,
                                          Interruption interruption) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    Playing next;
    next.state = state;
    // Equal times mean that nothing has been played yet; `fresh` marks that an event exactly at
    // the start still counts.
    next.time = next.previous = offset;
    next.fresh = true;
    // An instant change, or one with nothing to fade from, replaces the whole list at once.
    if (seconds <= 0 || run.entries.empty()) {
        std::vector<Playing> leaving = std::move(run.entries);
        run.entries.clear();
        run.transitioning = false;
        run.elapsed = run.duration = 0;
        for (const Playing& p : leaving)
            exit(layer, p);
        run.entries.push_back(next);
    } else {
        // The present weights are frozen as starting points first, because entryWeight() reads the
        // elapsed time and duration that are overwritten below.
        for (std::size_t i = 0; i < run.entries.size(); ++i)
            run.entries[i].fadeFrom = entryWeight(run, i);
        // Entries faded to nothing and the faintest ones beyond the cap leave now.
        std::vector<Playing> leaving;
        for (std::size_t i = 0; i < run.entries.size();) {
            if (run.entries[i].fadeFrom <= 0) {
                leaving.push_back(run.entries[i]);
                run.entries.erase(run.entries.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        // The extra one keeps a place for the new state: with eight entries the faintest goes, and
        // seven plus the new one make eight.
        while (run.entries.size() + 1 > maximumBlendEntries) {
            auto faintest =
                std::min_element(run.entries.begin(), run.entries.end(),
                                 [](const Playing& a, const Playing& b) { return a.fadeFrom < b.fadeFrom; });
            leaving.push_back(*faintest);
            run.entries.erase(faintest);
        }
        next.fadeFrom = 0;
        run.entries.push_back(next);
        run.transitioning = true;
        run.elapsed = 0;
        run.duration = seconds;
        run.interruption = interruption;
        // Exit callbacks run once the layer is consistent again, and before the new state's enter
        // callback.
        for (const Playing& p : leaving)
            exit(layer, p);
    }
    enter(layer, run.entries.back());
}

void AnimationController::applyRequest(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (!run.request.pending) return;
    const Request r = run.request;
    // The slot is cleared before the transition starts, so a request made from an enter or exit
    // callback survives and is applied in the next step.
    run.request = {};
    float seconds = r.duration;
    // With no entries the duration stays unscaled, which does not matter because startTransition()
    // is instant then.
    if (!r.fixed && !run.entries.empty())
        seconds = r.duration * stateLength(stateOf(layer, run.entries.back()));
    // Play is instant; a cross-fade always fades, even from a state just entered.
    startTransition(layer, r.state, r.fixed && r.duration == 0 ? 0 : seconds, r.offset, Interruption::None);
}

// True when the exit time, if the transition has one, and all conditions hold. A transition with
// neither is taken at once.
bool AnimationController::conditionsMet(const Transition& t, const Playing& from) const {
    if (t.hasExitTime) {
        bool passed;
        if (t.exitTime >= 1) {
            // From 1 upwards the exit time is a threshold that stays passed, so later conditions
            // can still trigger the transition. A state entered with an offset beyond it has to
            // wait until its `fresh` mark is cleared by fireEvents().
            passed = from.time >= t.exitTime && !from.fresh;
        } else {
            // Below 1 the exit time is a moment in each cycle, passed only in the step that
            // crosses it. For an exit time of 0.75 and a step from 1.6 to 1.8, k is 1 and the
            // crossing 1.75 lies inside; the next step, from 1.8 to 1.9, fails.
            const float k = std::floor(from.time - t.exitTime);
            const float crossing = k + t.exitTime;
            passed = k >= 0 && crossing > from.previous && crossing <= from.time;
        }
        if (!passed) return false;
    }
    for (const Condition& c : t.conditions) {
        const float v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
        case ConditionMode::If:
            ok = v != 0;
            break;
        case ConditionMode::IfNot:
            ok = v == 0;
            break;
        case ConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case ConditionMode::Less:
            ok = v < c.threshold;
            break;
        case ConditionMode::Equals:
            // Both sides are rounded, so whole numbers compare reliably although they are stored
            // as floats.
            ok = std::lround(v) == std::lround(c.threshold);
            break;
        case ConditionMode::NotEqual:
            ok = std::lround(v) != std::lround(c.threshold);
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Takes at most one transition for the layer in a step. Transitions from any state come first,
// then those of the newest state, and within a list the first match wins, so the order in the
// asset is the priority.
bool AnimationController::takeTransitions(int layer) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    const Layer& data = asset_->layers[static_cast<std::size_t>(layer)];
    const Playing& dest = run.entries.back();
    const Transition* chosen = nullptr;
    for (const Transition& t : data.anyState) {
        // Without this a lasting condition would restart the state in every step.
        if (t.to == dest.state && !t.canTransitionToSelf) continue;
        if (conditionsMet(t, dest)) {
            chosen = &t;
            break;
        }
    }
    // A running fade blocks the newest state's own transitions unless it was started with
    // Interruption::Next. Transitions from any state can interrupt it regardless.
    if (!chosen && (!run.transitioning || run.interruption == Interruption::Next))
        for (const Transition& t : stateOf(layer, dest).transitions)
            if (conditionsMet(t, dest)) {
                chosen = &t;
                break;
            }
    if (!chosen) return false;
    // Only the triggers of the chosen transition are used up. They are cleared before the
    // callbacks run, so one set again there is kept. Layers stepped later no longer see them.
    for (const Condition& c : chosen->conditions)
        if (asset_->parameters[static_cast<std::size_t>(c.parameter)].type == ParameterType::Trigger)
            values_[static_cast<std::size_t>(c.parameter)] = 0;
    // Worked out before startTransition(), which changes the list that `dest` refers to.
    const float seconds =
        chosen->fixedDuration ? chosen->duration : chosen->duration * stateLength(stateOf(layer, dest));
    startTransition(layer, chosen->to, seconds, chosen->offset, chosen->interruption);
    return true;
}

// Advances one layer. Requests come before time, so a requested state already moves in this step,
// while a state entered by a transition at the end starts moving in the next one.
void AnimationController::stepLayer(int layer, float dt) {
    LayerRun& run = layers_[static_cast<std::size_t>(layer)];
    if (!run.started) {
        run.started = true;
        // A cross-fade asked for before the first step fades from the default state; a play jumps.
        const bool jump = run.request.pending && run.request.fixed && run.request.duration == 0;
        // A jump skips the default state entirely, so that state gets neither an enter nor an exit
        // callback.
        if (run.entries.empty() && !jump) {
            Playing p;
            p.state = asset_->layers[static_cast<std::size_t>(layer)].defaultState;
            run.entries.push_back(p);
            enter(layer, run.entries.back());
        }
    }
    applyRequest(layer);
    for (Playing& p : run.entries) {
        const State& s = stateOf(layer, p);
        p.previous = p.time;
        // Time is counted in cycles and not wrapped: 0.5 s at speed 1 in a 2 s state adds 0.25.
        p.time += dt * stateSpeed(s) / stateLength(s);
    }
    if (run.transitioning) {
        run.elapsed += dt;
        // The fade is over: only the newest entry stays, and the others get their exit callbacks
        // after they have left the list.
        if (run.elapsed >= run.duration) {
            std::vector<Playing> leaving(run.entries.begin(), run.entries.end() - 1);
            run.entries.erase(run.entries.begin(), run.entries.end() - 1);
            run.transitioning = false;
            run.elapsed = run.duration = 0;
            for (const Playing& p : leaving)
                exit(layer, p);
        }
    }
    takeTransitions(layer);
    const std::size_t n = run.entries.size();
    // Every playing state is updated, including those fading out and one entered in this step. The
    // entry is copied, so callbacks do not depend on the list staying put.
    for (std::size_t i = 0; i < n && i < run.entries.size(); ++i) {
        const Playing p = run.entries[i];
        auto& list = run.behaviours[static_cast<std::size_t>(p.state)];
        if (list.empty()) continue;
        const StateInfo info = infoOf(layer, p);
        for (std::size_t b = 0; b < list.size(); ++b)
            engine::guardedCall(*this, "onStateUpdate", [&] { list[b]->onStateUpdate(*this, info, layer); });
    }
}

// Sends the clip events passed in this step and clears the `fresh` marks that conditionsMet() also
// reads, so it has to run after the layers have stepped.
void AnimationController::fireEvents() {
    engine::GameObject& object = gameObject();
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        LayerRun& run = layers_[l];
        if (run.weight <= 0 && l > 0) {
            // A silent layer sends nothing, and its marks are cleared so that start events do not
            // go off late when the weight is raised.
            for (Playing& p : run.entries)
                p.fresh = false;
            continue;
        }
        for (std::size_t i = 0; i < run.entries.size(); ++i) {
            Playing& p = run.entries[i];
            const bool fresh = p.fresh;
            p.fresh = false;
            if (entryWeight(run, i) <= 0) continue;
            const State& s = stateOf(static_cast<int>(l), p);
            if (s.motions.empty()) continue;
            // In a blend, the heaviest clip speaks for the state.
            std::size_t m = 0;
            if (s.motions.size() > 1) {
                blendWeights(s, blendScratch_);
                m = static_cast<std::size_t>(std::max_element(blendScratch_.begin(), blendScratch_.end()) -
                                             blendScratch_.begin());
            }
            const AnimationClip* clip = s.motions[m].clip.get();
            if (!clip || clip->events().empty()) continue;
            const float len = clip->length();
            std::vector<const ClipEvent*> due;
            // Cycle counts become seconds here: for a 2 s clip, a step from 0.4 to 0.6 covers 0.8
            // s to 1.2 s.
            clip->forEachEvent(p.previous * len, p.time * len, fresh,
                               [&](const ClipEvent& e) { due.push_back(&e); });
            // The events are sent after the search is done. The pointers stay valid while handlers
            // run, because the asset that holds the clips cannot be replaced during a step.
            for (const ClipEvent* e : due) {
                if (e->argument.isNone())
                    object.sendMessage(e->function);
                else
                    object.sendMessage(e->function, e->argument);
            }
        }
    }
}

// Builds the pose layer by layer: within a layer the clips are added up by weight, then the sum is
// merged over the layers below by the layer's own weight. Later layers therefore cover earlier
// ones.
void AnimationController::samplePose() {
    pose_.begin();
    std::fill(drivenSum_.begin(), drivenSum_.end(), 0.0f);
    std::fill(drivenWeight_.begin(), drivenWeight_.end(), 0.0f);
    bool driven = false;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const LayerRun& run = layers_[l];
        const Layer& data = asset_->layers[l];
        // A layer skipped here does not drive float parameters either.
        if (run.weight <= 0 || data.channels.empty()) continue;
        pose_.clear(data.channels);
        for (std::size_t i = 0; i < run.entries.size(); ++i) {
            const float w = entryWeight(run, i);
            if (w <= 0) continue;
            const Playing& p = run.entries[i];
            const State& s = stateOf(static_cast<int>(l), p);
            if (s.motions.empty()) continue;
            if (s.motions.size() == 1) {
                blendScratch_.assign(1, 1.0f);
            } else {
                blendWeights(s, blendScratch_);
            }
            for (std::size_t m = 0; m < s.motions.size(); ++m) {
                const Motion& motion = s.motions[m];
                // An entry at 0.4 with a motion at 0.25 contributes 0.1.
                const float mw = w * blendScratch_[m];
                if (mw <= 0 || !motion.clip) continue;
                const float t = motion.clip->wrap(p.time * motion.clip->length());
                pose_.accumulate(*motion.clip, motion.bindings, t, mw);
                for (std::size_t f = 0; f < motion.floatParameters.size(); ++f) {
                    const int param = motion.floatParameters[f];
                    // A negative index means that the clip's float curve has no matching
                    // parameter.
                    if (param < 0) continue;
                    drivenSum_[static_cast<std::size_t>(param)] += mw * motion.clip->floats()[f].sample(t);
                    drivenWeight_[static_cast<std::size_t>(param)] += mw;
                    driven = true;
                }
            }
        }
        pose_.merge(data.channels, run.weight);
    }
    // Driven parameters take the weighted mean of the curves that name them, replacing what code
    // has set. Dividing by the driving weight alone keeps clips without the curve from pulling the
    // value to zero: a curve at 1 with weight 0.6 gives 1, not 0.6. Transitions see the result in
    // the next step.
    if (driven)
        for (std::size_t i = 0; i < values_.size(); ++i)
            if (drivenWeight_[i] > 0) values_[i] = drivenSum_[i] / drivenWeight_[i];
    const PoseLayout& layout = asset_->layout();
    // With root motion on, the object's own position and rotation channels are named to write(),
    // because rootMotion() turns them into movement instead.
    if (applyRootMotion)
        pose_.write(layout.rootChannel(CurveProperty::Position), layout.rootChannel(CurveProperty::Rotation));
    else
        pose_.write();
}

void AnimationController::rootMotion(float) {
    // Cleared first, so a step without root motion reports none instead of repeating the last one.
    deltaPosition_ = engine::Vector3(0);
    deltaRotation_ = engine::Quaternion(1, 0, 0, 0);
    if (!applyRootMotion || layers_.empty()) return;
    // Only the base layer moves the object; overlaid layers affect the pose alone.
    const LayerRun& run = layers_[0];
    RootMotionSum sum;
    for (std::size_t i = 0; i < run.entries.size(); ++i) {
        const float w = entryWeight(run, i);
        if (w <= 0) continue;
        const Playing& p = run.entries[i];
        const State& s = stateOf(0, p);
        if (s.motions.empty()) {
            // An entry without motions still contributes its weight, as standing still.
            sum.addStill(w);
            continue;
        }
        if (s.motions.size() == 1)
            blendScratch_.assign(1, 1.0f);
        else
            blendWeights(s, blendScratch_);
        for (std::size_t m = 0; m < s.motions.size(); ++m) {
            const float mw = w * blendScratch_[m];
            if (mw <= 0) continue;
            if (!s.motions[m].clip) {
                sum.addStill(mw);
                continue;
            }
            const AnimationClip& clip = *s.motions[m].clip;
            // The times are unwrapped, so a step may run across the loop point, for example from
            // 0.9 s to 1.1 s in a 1 s clip.
            sum.add(rootMotionBetween(clip, p.previous * clip.length(), p.time * clip.length()), mw);
        }
    }
    if (sum.empty()) return;
    const RootMotionDelta d = sum.result();
    engine::Transform& t = transform();
    // The movement is turned into world space with the rotation from before this step's turn. The
    // rotation delta stays local, which is why it is multiplied on the right below.
    deltaPosition_ = t.rotation() * d.position;
    deltaRotation_ = d.rotation;
    deliverRootMotion();
}

void AnimationController::deliverRootMotion() {
    // A handler takes over completely: the object does not move unless the handler applies the
    // deltas itself.
    if (onAnimatorMove) {
        engine::guardedCall(*this, "onAnimatorMove", [&] { onAnimatorMove(*this); });
        return;
    }
    engine::Transform& t = transform();
    // An enabled character mover carries out the movement; without one the position is set
    // directly.
    if (auto* mover = gameObject().getComponent<physics::CharacterMover>(); mover && mover->enabled()) {
        mover->move(deltaPosition_);
    } else {
        t.setPosition(t.position() + deltaPosition_);
    }
    t.setRotation(t.rotation() * deltaRotation_);
}

void AnimationController::evaluate(float deltaTime) {
    // The first test stops a callback from starting a second step inside this one.
    if (evaluating_ || !ensureBound() || layers_.empty()) return;
    // A bad time step counts as zero, so the pose is still written but no time passes.
    if (!std::isfinite(deltaTime)) deltaTime = 0;
    evaluating_ = true;
    for (int l = 0; l < static_cast<int>(layers_.size()); ++l)
        stepLayer(l, deltaTime);
    fireEvents();
    samplePose();
    rootMotion(deltaTime);
    // Runs after the pose and root motion are in place, so the handler can adjust the finished
    // result.
    if (onAnimated) engine::guardedCall(*this, "onAnimated", [&] { onAnimated(*this); });
    evaluating_ = false;
    // The flag is already down at this point; otherwise rebind() would only postpone itself again.
    if (rebindLater_) {
        rebindLater_ = false;
        rebind();
    }
}

} // namespace anim
