/*
 * Reads an animation controller from JSON, resolves its names to indices, and prepares the lookup
 * data that playing it needs. fromJson reads the parameters first and then the layers, because
 * conditions and blends refer to parameters by name; inside a layer, state names come before
 * transitions for the same reason. Problems are collected as messages with their place in the
 * file, and a controller is returned only when the reader has not failed. finish then binds the
 * clips to one shared layout, while check applies similar rules to a controller that already holds
 * indices.
 */
#include "platform/anim/ControllerAsset.h"

#include "platform/anim/AssetReader.h"
#include "platform/anim/StateBehaviour.h"

#include <algorithm>

namespace anim {

// An empty mask lets every path through. Otherwise an entry covers its own path and everything
// below it, while an empty entry covers just the root itself.
bool Layer::maskAllows(std::string_view path) const {
    if (mask.empty()) return true;
    for (const std::string& m : mask) {
        if (m.empty()) {
            if (path.empty()) return true;
            continue;
        }
        // The match must end at a slash or at the end of the path: "Arm" allows "Arm" and
        // "Arm/Hand" but not "Armour".
        if (path.size() >= m.size() && path.compare(0, m.size(), m) == 0 &&
            (path.size() == m.size() || path[m.size()] == '/'))
            return true;
    }
    return false;
}

// Names are compared exactly and the first match wins; -1 means there is none.
int ControllerAsset::parameterIndex(std::string_view n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

int ControllerAsset::layerIndex(std::string_view n) const {
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == n) return static_cast<int>(i);
    return -1;
}

int ControllerAsset::stateIndex(int layer, std::string_view n) const {
    // The range test lets a failed layerIndex result of -1 be passed straight in.
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Everything derived is cleared and built again, so this can be repeated after states, masks or
// parameters change. Until it is, the bindings and channel lists describe the earlier content.
void ControllerAsset::finish() {
    layout_ = PoseLayout();
    for (Layer& layer : layers) {
        layer.channels.clear();
        for (State& state : layer.states) {
            // Puts blend motions in rising threshold order, whatever order they were listed in.
            // Motions with equal thresholds may end up either way round, as std::sort is not
            // stable.
            std::sort(state.motions.begin(), state.motions.end(),
                      [](const Motion& a, const Motion& b) { return a.threshold < b.threshold; });
            for (Motion& m : state.motions) {
                m.bindings.clear();
                m.floatParameters.clear();
                // A motion without a clip stays in the state with empty lists, so motion indices
                // do not shift.
                if (!m.clip) continue;
                for (const FloatCurve& f : m.clip->floats()) {
                    int p = parameterIndex(f.name);
                    // One entry is added per float curve, so position i here belongs to curve i of
                    // the clip. -1 marks a curve with no parameter of its name, or one whose
                    // parameter is not a float.
                    m.floatParameters.push_back(
                        p >= 0 && parameters[static_cast<std::size_t>(p)].type == ParameterType::Float ? p
                                                                                                       : -1);
                }
                // All layers bind into the same layout, so a channel number means the same thing
                // in each of them; the mask only decides which paths this layer takes.
                m.bindings =
                    layout_.bind(*m.clip, [&](const std::string& path) { return layer.maskAllows(path); });
                // Gathers the channels the layer touches, without repeats: bindings on 3 and 5,
                // then on 5 and 7, give 3, 5, 7.
                for (const CurveBinding& b : m.bindings)
                    if (std::find(layer.channels.begin(), layer.channels.end(), b.channel) ==
                        layer.channels.end())
                        layer.channels.push_back(b.channel);
            }
        }
    }
    // The first layer has full weight whatever was set before: a weight of 0.4 in the file becomes
    // 1 here.
    if (!layers.empty()) layers[0].weight = 1;
}

namespace {

// Returns the same words that the "type" key of a parameter accepts, so messages match what is
// written in the file.
const char* typeName(ParameterType t) {
    switch (t) {
    case ParameterType::Float:
        return "float";
    case ParameterType::Int:
        return "int";
    case ParameterType::Bool:
        return "bool";
    default:
        return "trigger";
    }
}

// Tests a transition whose target and parameters are already indices, and adds a message for each
// problem instead of stopping at the first. The rules repeat those of Reader::transition and
// Reader::condition, so a change to one belongs in the other too.
void checkTransition(const ControllerAsset& a, const Layer& layer, const Transition& t,
                     const std::string& place, std::vector<std::string>& errors) {
    if (t.to < 0 || t.to >= static_cast<int>(layer.states.size()))
        errors.push_back(place + ": to: no such state in layer \"" + layer.name + "\"");
    if (!t.hasExitTime && t.conditions.empty())
        errors.push_back(place + ": a transition needs an exit time or at least one condition");
    if (t.duration < 0) errors.push_back(place + ": duration: must not be negative");
    if (t.hasExitTime && t.exitTime < 0) errors.push_back(place + ": exitTime: must not be negative");
    for (std::size_t i = 0; i < t.conditions.size(); ++i) {
        const Condition& c = t.conditions[i];
        const std::string where = place + ": conditions[" + std::to_string(i) + "]";
        if (c.parameter < 0 || c.parameter >= static_cast<int>(a.parameters.size())) {
            errors.push_back(where + ": parameter: no such parameter");
            // The tests below index the parameter list, so a condition with a bad index has to be
            // left here.
            continue;
        }
        const Parameter& p = a.parameters[static_cast<std::size_t>(c.parameter)];
        const bool boolish = p.type == ParameterType::Bool || p.type == ParameterType::Trigger;
        // If and IfNot go with bools and triggers, Greater and Less with floats and ints, and the
        // remaining modes with ints alone. Equals on a float parameter is therefore refused.
        const bool fits = (c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot) ? boolish
                          : (c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less)
                              ? (p.type == ParameterType::Float || p.type == ParameterType::Int)
                              : p.type == ParameterType::Int;
        if (!fits)
            errors.push_back(where + ": mode: does not apply to " + typeName(p.type) + " parameter \"" +
                             p.name + "\"");
        // IfNot on a trigger passes the table above, which treats triggers like bools, so it needs
        // its own test.
        if (p.type == ParameterType::Trigger && c.mode == ConditionMode::IfNot)
            errors.push_back(where + ": mode: a trigger is tested with \"if\" only");
    }
}

} // namespace

// Messages are appended to errors, which may already hold some from elsewhere. The result is true
// when this call added none.
bool ControllerAsset::check(const std::string& file, std::vector<std::string>& errors) const {
    const std::size_t start = errors.size();
    if (layers.empty()) errors.push_back(file + ": layers: a controller needs at least one layer");
    for (const Layer& layer : layers) {
        const std::string lp = file + ": layer " + layer.name;
        if (layer.states.empty()) {
            errors.push_back(lp + ": states: a layer needs at least one state");
            // Without states there is no valid default state or transition target, so going on
            // would just repeat the same problem.
            continue;
        }
        if (layer.defaultState < 0 || layer.defaultState >= static_cast<int>(layer.states.size()))
            errors.push_back(lp + ": defaultState: no such state");
        for (const State& s : layer.states) {
            const std::string sp = lp + ": state " + s.name;
            for (std::size_t i = 0; i < s.transitions.size(); ++i)
                checkTransition(*this, layer, s.transitions[i],
                                sp + ": transitions[" + std::to_string(i) + "]", errors);
            // A state with one motion or none needs no blend parameter. The range is tested before
            // the type, so the list is not indexed with a bad value.
            if (s.motions.size() > 1 &&
                (s.blendParameter < 0 || s.blendParameter >= static_cast<int>(parameters.size()) ||
                 parameters[static_cast<std::size_t>(s.blendParameter)].type != ParameterType::Float))
                errors.push_back(sp + ": blend.parameter: a blend needs a float parameter");
            // Unlike the blend parameter, a negative index is accepted here and means that the
            // state has no speed parameter. The cast to int matters: compared with an unsigned
            // size, -1 would turn into a huge number.
            if (s.speedParameter >= static_cast<int>(parameters.size()) ||
                (s.speedParameter >= 0 &&
                 parameters[static_cast<std::size_t>(s.speedParameter)].type != ParameterType::Float))
                errors.push_back(sp + ": speedParameter: needs a float parameter");
        }
        for (std::size_t i = 0; i < layer.anyState.size(); ++i)
            checkTransition(*this, layer, layer.anyState[i], lp + ": anyState[" + std::to_string(i) + "]",
                            errors);
    }
    return errors.size() == start;
}

namespace {

// Fills one controller from its JSON while fromJson runs. It holds references, so it must not
// outlive the reader, the asset or the clip lookup. After most errors its methods carry on, so
// that one load can report several problems.
struct Reader {
    AssetReader& r;
    ControllerAsset& a;
    const ControllerAsset::ClipLookup& clips;

    // Gives null after reporting the problem, so callers just skip the motion.
    std::shared_ptr<const AnimationClip> clip(const Json& j, const char* key) {
        std::string name = r.text(j, key);
        if (name.empty()) {
            r.error(key, "expected a clip name");
            return nullptr;
        }
        std::string error;
        // Without a lookup function, a named clip is reported as not found.
        auto c = clips ? clips(name, error) : nullptr;
        if (!c) r.error(key, "clip \"" + name + "\": " + (error.empty() ? "not found" : error));
        return c;
    }

    // A missing key gives -1 without a message, so a caller that requires the parameter has to
    // report that itself. A parameter of the wrong type is reported, but its index is still
    // returned.
    int floatParameter(const Json& j, const char* key) {
        if (!j.contains(key)) return -1;
        std::string name = r.text(j, key);
        int p = a.parameterIndex(name);
        if (p < 0)
            r.error(key, "no parameter \"" + name + "\"");
        else if (a.parameters[static_cast<std::size_t>(p)].type != ParameterType::Float)
            r.error(key, "parameter \"" + name + "\" is not a float");
        return p;
    }

    // Reads the parameter before the mode, because the parameter's type decides the default mode
    // and which modes fit. The early returns leave the condition partly filled, each after an
    // error.
    void condition(const Json& j, Condition& c) {
        if (!r.expectObject(j, "a condition", {"parameter", "mode", "threshold"})) return;
        std::string name = r.text(j, "parameter");
        c.parameter = a.parameterIndex(name);
        if (c.parameter < 0) {
            r.error("parameter", "no parameter \"" + name + "\"");
            return;
        }
        const Parameter& p = a.parameters[static_cast<std::size_t>(c.parameter)];
        const bool boolish = p.type == ParameterType::Bool || p.type == ParameterType::Trigger;
        // A bool or trigger condition may leave the mode out and gets "if". For a number the
        // default is empty, which matches no mode and so leads to the error below.
        std::string mode = r.text(j, "mode", boolish ? "if" : "");
        static const std::pair<const char*, ConditionMode> modes[] = {
            {"if", ConditionMode::If},           {"ifNot", ConditionMode::IfNot},
            {"greater", ConditionMode::Greater}, {"less", ConditionMode::Less},
            {"equals", ConditionMode::Equals},   {"notEqual", ConditionMode::NotEqual}};
        bool found = false;
        for (auto& [n, m] : modes)
            if (mode == n) {
                c.mode = m;
                found = true;
            }
        if (!found) {
            r.error("mode",
                    "expected \"if\", \"ifNot\", \"greater\", \"less\", \"equals\" or \"notEqual\", got \"" +
                        mode + "\"");
            return;
        }
        // The same pairing of modes and types as in checkTransition; the two have to be changed
        // together.
        const bool fits = (c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot) ? boolish
                          : (c.mode == ConditionMode::Greater || c.mode == ConditionMode::Less)
                              ? (p.type == ParameterType::Float || p.type == ParameterType::Int)
                              : p.type == ParameterType::Int;
        if (!fits) {
            r.error("mode",
                    "does not apply to " + std::string(typeName(p.type)) + " parameter \"" + p.name + "\"");
            return;
        }
        if (p.type == ParameterType::Trigger && c.mode == ConditionMode::IfNot) {
            r.error("mode", "a trigger is tested with \"if\" only");
            return;
        }
        // Comparing a number needs a value to compare with, so the 0 below is a real default only
        // for bool and trigger conditions.
        if (!boolish && !j.contains("threshold"))
            r.error("threshold", "a " + mode + " condition needs a threshold");
        c.threshold = r.number(j, "threshold", 0);
    }

    // Expects the names of the layer's states to be filled in already, since the target is looked
    // up among them. The anyState flag only widens the accepted keys by "canTransitionToSelf".
    void transition(const Json& j, const Layer& layer, Transition& t, bool anyState) {
        if (anyState) {
            if (!r.expectObject(j, "a transition",
                                {"to", "conditions", "hasExitTime", "exitTime", "duration", "fixedDuration",
                                 "offset", "interruption", "canTransitionToSelf"}))
                return;
        } else if (!r.expectObject(j, "a transition",
                                   {"to", "conditions", "hasExitTime", "exitTime", "duration",
                                    "fixedDuration", "offset", "interruption"})) {
            return;
        }
        std::string to = r.text(j, "to");
        // Stays -1 when no state matches, which the test after the loop reports.
        t.to = -1;
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == to) t.to = static_cast<int>(i);
        if (t.to < 0) r.error("to", "no state \"" + to + "\" in layer \"" + layer.name + "\"");
        // Giving an exit time is enough to switch it on: "exitTime": 0.8 alone makes hasExitTime
        // true, while an explicit "hasExitTime": false still wins.
        t.hasExitTime = r.boolean(j, "hasExitTime", j.contains("exitTime"));
        t.exitTime = r.number(j, "exitTime", 1);
        if (t.exitTime < 0) r.error("exitTime", "must not be negative");
        t.duration = r.number(j, "duration", 0.25f);
        if (t.duration < 0) r.error("duration", "must not be negative");
        t.fixedDuration = r.boolean(j, "fixedDuration", true);
        t.offset = r.number(j, "offset", 0);
        std::string interruption = r.text(j, "interruption", "none");
        if (interruption == "none")
            t.interruption = Interruption::None;
        else if (interruption == "next")
            t.interruption = Interruption::Next;
        else
            r.error("interruption", "expected \"none\" or \"next\", got \"" + interruption + "\"");
        t.canTransitionToSelf = r.boolean(j, "canTransitionToSelf", false);
        const Json& conditions = r.list(j, "conditions");
        // Sized in advance, so each condition is filled in place and keeps its position from the
        // file.
        t.conditions.resize(conditions.size());
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            AssetReader::Scope scope(r, "conditions[" + std::to_string(i) + "]");
            condition(conditions[i], t.conditions[i]);
        }
        // With neither, nothing would say when the transition is to start. This counts the listed
        // conditions, including those that failed to read.
        if (!t.hasExitTime && conditions.empty())
            r.error("", "a transition needs an exit time or at least one condition");
    }

    // Reads all of a state but its name and transitions, which layer handles before and after this
    // call.
    void state(const Json& j, State& s) {
        s.tag = r.text(j, "tag");
        s.speed = r.number(j, "speed", 1);
        s.speedParameter = floatParameter(j, "speedParameter");
        if (j.contains("clip") && j.contains("blend"))
            r.error("blend", "a state has a clip or a blend, not both");
        if (j.contains("clip")) {
            // A single clip becomes a list of one motion with threshold 0, so plain and blended
            // states share one form.
            if (auto c = clip(j, "clip")) s.motions.push_back({c, 0, {}});
        } else if (j.contains("blend")) {
            AssetReader::Scope scope(r, "blend");
            const Json& b = j["blend"];
            if (r.expectObject(b, "a blend", {"parameter", "motions"})) {
                // floatParameter is silent about a missing key, so its absence is reported here.
                if (!b.contains("parameter")) r.error("parameter", "a blend needs a float parameter");
                s.blendParameter = floatParameter(b, "parameter");
                const Json& motions = r.list(b, "motions");
                if (motions.empty()) r.error("motions", "a blend needs at least one motion");
                for (std::size_t i = 0; i < motions.size(); ++i) {
                    AssetReader::Scope ms(r, "motions[" + std::to_string(i) + "]");
                    if (!r.expectObject(motions[i], "a motion", {"clip", "threshold"})) continue;
                    float threshold = r.number(motions[i], "threshold", 0);
                    // A clip that was not found adds no motion, so the list can be shorter than
                    // the one in the file. The order does not matter yet, because finish sorts by
                    // threshold.
                    if (auto c = clip(motions[i], "clip")) s.motions.push_back({c, threshold, {}});
                }
            }
        }
        const Json& behaviours = r.list(j, "behaviours");
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            const Json& b = behaviours[i];
            const std::string place = "behaviours[" + std::to_string(i) + "]";
            if (!b.is_object() || !b.contains("type") || !b["type"].is_string()) {
                r.error(place, "a state behaviour is an object with a \"type\"");
                continue;
            }
            // The whole object is copied and the type then removed from the copy, so that the
            // check below sees just the behaviour's own fields.
            BehaviourSpec spec{b["type"].get<std::string>(), b};
            spec.fields.erase("type");
            std::vector<std::string> problems;
            StateBehaviours::check(spec.type, spec.fields, place, problems);
            // The check was given the place already, so its messages are passed on without a key.
            for (const std::string& p : problems)
                r.error("", p);
            s.behaviours.push_back(std::move(spec));
        }
    }

    // Expects the layer's name to be set and the controller's parameters to be read. It makes two
    // passes over the states, one for names and one for contents.
    void layer(const Json& j, Layer& l) {
        if (!r.expectObject(j, "a layer",
                            {"name", "weight", "mask", "defaultState", "states", "anyState", "blending"}))
            return;
        std::string blending = r.text(j, "blending", "override");
        // The key is checked but not stored: leaving it out and writing "override" come to the
        // same.
        if (blending != "override") r.error("blending", "only \"override\" layers are supported");
        l.weight = r.number(j, "weight", 1);
        if (l.weight < 0 || l.weight > 1) r.error("weight", "a layer weight lies in 0..1");
        const Json& mask = r.list(j, "mask");
        for (std::size_t i = 0; i < mask.size(); ++i) {
            if (!mask[i].is_string())
                r.error("mask[" + std::to_string(i) + "]", "expected a part path");
            else
                l.mask.push_back(mask[i].get<std::string>());
        }
        const Json& states = r.list(j, "states");
        if (states.empty()) r.error("states", "a layer needs at least one state");
        // Names first, so transitions may point forward.
        l.states.resize(states.size());
        // Each state keeps the index it has in the file. One without a name leaves an empty slot,
        // which the second pass skips.
        for (std::size_t i = 0; i < states.size(); ++i) {
            const Json& s = states[i];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() ||
                s["name"].get<std::string>().empty()) {
                r.error("states[" + std::to_string(i) + "]", "every state needs a \"name\" string");
                continue;
            }
            l.states[i].name = s["name"].get<std::string>();
            // Compares with earlier states only, so a pair is reported once; three states of one
            // name give three errors.
            for (std::size_t k = 0; k < i; ++k)
                if (l.states[k].name == l.states[i].name)
                    r.error("states[" + std::to_string(i) + "]",
                            "two states of layer \"" + l.name + "\" are named \"" + l.states[i].name + "\"");
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (l.states[i].name.empty()) continue;
            AssetReader::Scope scope(r, "state " + l.states[i].name);
            if (!r.expectObject(
                    states[i], "a state",
                    {"name", "clip", "blend", "speed", "speedParameter", "tag", "transitions", "behaviours"}))
                continue;
            state(states[i], l.states[i]);
            const Json& transitions = r.list(states[i], "transitions");
            l.states[i].transitions.resize(transitions.size());
            for (std::size_t t = 0; t < transitions.size(); ++t) {
                AssetReader::Scope ts(r, "transitions[" + std::to_string(t) + "]");
                transition(transitions[t], l, l.states[i].transitions[t], false);
            }
        }
        const Json& any = r.list(j, "anyState");
        l.anyState.resize(any.size());
        for (std::size_t t = 0; t < any.size(); ++t) {
            AssetReader::Scope ts(r, "anyState[" + std::to_string(t) + "]");
            transition(any[t], l, l.anyState[t], true);
        }
        l.defaultState = 0;
        if (j.contains("defaultState")) {
            std::string d = r.text(j, "defaultState");
            // -1 marks a name not yet found. After the error it goes back to 0, the value used
            // when the key is absent.
            l.defaultState = -1;
            for (std::size_t i = 0; i < l.states.size(); ++i)
                if (l.states[i].name == d) l.defaultState = static_cast<int>(i);
            if (l.defaultState < 0) {
                r.error("defaultState", "no state \"" + d + "\" in layer \"" + l.name + "\"");
                l.defaultState = 0;
            }
        }
    }
};

} // namespace

// Gives null when anything was wrong, with the reasons added to errors.
std::shared_ptr<ControllerAsset> ControllerAsset::fromJson(const nlohmann::json& json,
                                                           const std::string& name, const std::string& file,
                                                           const ClipLookup& clips,
                                                           std::vector<std::string>& errors) {
    AssetReader r(file, errors);
    // A wrong outer shape or format ends the load at once, since messages about the contents would
    // mean little then. Later problems are collected instead.
    if (!r.expectObject(json, "a controller", {"format", "parameters", "layers"})) return nullptr;
    // The type is tested before the value is taken, so a format given as text or as 1.0 is refused
    // instead of being converted.
    if (!json.contains("format") || !json["format"].is_number_integer() ||
        json["format"].get<int>() != formatVersion) {
        r.error("format", "must be " + std::to_string(formatVersion));
        return nullptr;
    }
    auto a = std::make_shared<ControllerAsset>();
    a->name = name;
    Reader reader{r, *a, clips};
    const Json& parameters = r.list(json, "parameters");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        AssetReader::Scope scope(r, "parameters[" + std::to_string(i) + "]");
        const Json& p = parameters[i];
        if (!r.expectObject(p, "a parameter", {"name", "type", "default"})) continue;
        Parameter param;
        param.name = r.text(p, "name");
        if (param.name.empty()) r.error("name", "a parameter needs a name");
        // Looked up before the parameter is added, so it cannot find itself.
        if (a->parameterIndex(param.name) >= 0)
            r.error("name", "two parameters are named \"" + param.name + "\"");
        std::string type = r.text(p, "type");
        if (type == "float")
            param.type = ParameterType::Float;
        else if (type == "int")
            param.type = ParameterType::Int;
        else if (type == "bool")
            param.type = ParameterType::Bool;
        else if (type == "trigger")
            param.type = ParameterType::Trigger;
        else
            r.error("type", "expected \"float\", \"int\", \"bool\" or \"trigger\", got \"" + type + "\"");
        // Defaults of every type are kept as a float: true becomes 1 and an int 3 becomes 3.0. A
        // trigger may not have one.
        if (p.contains("default")) {
            if (param.type == ParameterType::Bool)
                param.defaultValue = r.boolean(p, "default", false) ? 1.0f : 0.0f;
            else if (param.type == ParameterType::Int)
                param.defaultValue = static_cast<float>(r.integer(p, "default", 0));
            else if (param.type == ParameterType::Float)
                param.defaultValue = r.number(p, "default", 0);
            else
                r.error("default", "a trigger has no default");
        }
        // Added even after an error, so conditions that name it are not reported as unknown as
        // well.
        a->parameters.push_back(std::move(param));
    }
    const Json& layers = r.list(json, "layers");
    if (layers.empty()) r.error("layers", "a controller needs at least one layer");
    a->layers.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::string lname =
            layers[i].is_object() && layers[i].contains("name") && layers[i]["name"].is_string()
                ? layers[i]["name"].get<std::string>()
                : std::string();
        if (lname.empty()) {
            r.error("layers[" + std::to_string(i) + "]", "every layer needs a \"name\" string");
            continue;
        }
        // The layer's own name is set just after this, so a match here is an earlier layer.
        if (a->layerIndex(lname) >= 0)
            r.error("layers[" + std::to_string(i) + "]", "two layers are named \"" + lname + "\"");
        a->layers[i].name = lname;
        // Opened once the name is known, so messages from inside the layer can carry it.
        AssetReader::Scope scope(r, "layer " + lname);
        reader.layer(layers[i], a->layers[i]);
    }
    // Tested after all layers are read, so the caller gets the problems of the whole file
    // together.
    if (r.failed()) return nullptr;
    // Comes last because binding needs the finished masks, clips and parameter list.
    a->finish();
    return a;
}

} // namespace anim
