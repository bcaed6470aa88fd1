#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/PoseLayout.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace anim {

enum class ParameterType { Float, Int, Bool, Trigger };

struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    // The default value (bools and triggers: 0 or 1); what rebind() restores.
    float defaultValue = 0;
};

// "if" / "ifNot" test bools and triggers; "greater", "less" test floats and ints against the
// threshold; "equals", "notEqual" test ints.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Which transitions may cut into a transition already under way: none, or those leaving its
// destination state ("next"). Any-state transitions and explicit cross-fades always may.
enum class Interruption { None, Next };

struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    // Normalised time of the source state: below 1 it is passed once per loop; 1 or more, once.
    float exitTime = 1;
    float duration = 0.25f;
    // Duration in seconds (true) or in units of the source state's length (false).
    bool fixedDuration = true;
    // Normalised time at which the destination starts.
    float offset = 0;
    Interruption interruption = Interruption::None;
    // Any-state transitions only: whether it may restart the state it would leave.
    bool canTransitionToSelf = false;
};

// A clip of a state; in a blend, the parameter value at which it has full weight.
struct Motion {
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0;
    // Filled by finish(): the clip's curves that this state's layer animates.
    std::vector<CurveBinding> bindings;
    // Filled by finish(): for each float curve of the clip, the float parameter it drives, or -1.
    std::vector<int> floatParameters;
};

// A state behaviour as the asset declares it: its registered type name and its field values.
struct BehaviourSpec {
    std::string type;
    nlohmann::json fields;
};

struct State {
    std::string name;
    std::string tag;
    float speed = 1;
    // Index of a float parameter that multiplies the speed, or -1.
    int speedParameter = -1;
    // One motion plays that clip; several blend by `blendParameter` (a float) over their thresholds.
    // No motion is an empty state, which animates nothing (lower layers show through).
    std::vector<Motion> motions;
    int blendParameter = -1;
    std::vector<Transition> transitions;
    std::vector<BehaviourSpec> behaviours;
};

// Only override blending: a layer replaces the pose below it, by its weight, on the channels its
// states animate and its mask lets through.
struct Layer {
    std::string name;
    float weight = 1;
    // Part paths this layer may animate (each with everything under it); empty lets everything.
    std::vector<std::string> mask;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> anyState;
    // Filled by finish(): every channel one of the layer's states animates.
    std::vector<int> channels;

    bool maskAllows(std::string_view path) const;
};

// A controller asset: parameters, layers and their state machines, read from
// content/animators/<Name>.json and shared by every AnimationController that names it:
//
//   { "format": 1,
//     "parameters": [ { "name": "Speed", "type": "float", "default": 0 },
//                     { "name": "Death", "type": "trigger" } ],
//     "layers": [ {
//       "name": "Base", "defaultState": "Idle",
//       "states": [
//         { "name": "Idle", "clip": "Idle",
//           "transitions": [ { "to": "Walk", "duration": 0.2,
//                              "conditions": [ { "parameter": "Speed", "mode": "greater", "threshold": 0.1 }
//                              ] } ] },
//         { "name": "Walk", "clip": "Walk", "speed": 1, "tag": "Moving", "speedParameter": "WalkSpeed",
//           "behaviours": [ { "type": "RootMotionBehaviour", "OnEnter": true, "RootMotionOnEnter": true } ]
//           },
//         { "name": "Move", "blend": { "parameter": "Speed",
//                                      "motions": [ { "clip": "Idle", "threshold": 0 }, { "clip": "Walk",
//                                      "threshold": 1 } ] } },
//         { "name": "Dead", "clip": "Die" } ],
//       "anyState": [ { "to": "Dead", "duration": 0.1, "conditions": [ { "parameter": "Death", "mode": "if" }
//       ] } ] }, { "name": "Arms", "weight": 1, "mask": ["Body/ArmL", "Body/ArmR"], "defaultState": "None",
//         "states": [ { "name": "None" }, { "name": "Aim", "clip": "Aim" } ] } ] }
//
// Parameter types: "float", "int", "bool", "trigger". Condition modes: "if", "ifNot", "greater",
// "less", "equals", "notEqual". Transition fields (all optional but "to"): "conditions",
// "hasExitTime" (false), "exitTime" (1), "duration" (0.25), "fixedDuration" (true: seconds; false:
// units of the source state's length), "offset" (0), "interruption" ("none" or "next"),
// "canTransitionToSelf" (any-state only, false). A transition needs an exit time or a condition.
// "defaultState" defaults to the first state; "weight" to 1 (the first layer is always 1).
class ControllerAsset {
public:
    static constexpr int formatVersion = 1;
    // Finds a clip by name; null (with `error` set) when there is none or it does not load.
    using ClipLookup = std::function<std::shared_ptr<const AnimationClip>(const std::string&, std::string&)>;

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    int parameterIndex(std::string_view name) const;
    int layerIndex(std::string_view name) const;
    int stateIndex(int layer, std::string_view name) const;
    // The parts and channels all layers animate; valid after finish().
    const PoseLayout& layout() const { return layout_; }

    // Numbers the channels and binds every motion's curves (through its layer's mask). Call once
    // after building an asset in code; fromJson does it.
    void finish();
    // Checks indices and values of an asset built in code; every problem goes to `errors`.
    bool check(const std::string& file, std::vector<std::string>& errors) const;

    static std::shared_ptr<ControllerAsset> fromJson(const nlohmann::json& json, const std::string& name,
                                                     const std::string& file, const ClipLookup& clips,
                                                     std::vector<std::string>& errors);

private:
    PoseLayout layout_;
};

} // namespace anim
