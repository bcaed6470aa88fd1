#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Name.h"
#include "platform/engine/Value.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace anim {

// How a curve reads between two keys: a straight blend (normalised lerp for rotations) or the
// earlier key's value held until the next key.
enum class Interpolation { Linear, Step };

// What a transform curve keys on its part: local position, local rotation or local scale.
enum class CurveProperty { Position, Rotation, Scale };

// Keys of one local property of one named part. `path` is slash-separated from the animated object
// ("Body/ArmL"); the empty path is the animated object itself. Values are xyz for position and
// scale, and a quaternion (x, y, z, w) for rotation.
struct TransformCurve {
    std::string path;
    CurveProperty property = CurveProperty::Position;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<engine::Vector4> values;

    // The value at `time` seconds (clamped to the first and last keys).
    engine::Vector4 sample(float time) const;
};

// Keys of a named number. On a controller, a clip's float curve drives the float parameter of the
// same name while the clip plays (blended by the clip's weight).
struct FloatCurve {
    std::string name;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<float> values;

    float sample(float time) const;
};

// A message sent by name to the animated object's behaviours (engine::GameObject::sendMessage)
// when playback passes `time`, with an optional constant argument.
struct ClipEvent {
    float time = 0;
    std::string function;
    engine::Value argument;
};

// A keyframed animation of a model built from parts: transform curves of named child objects,
// float curves and events. Clips are JSON assets in content/animations/<Name>.json:
//
//   { "format": 1, "length": 1.0, "loop": true,
//     "curves": [ { "path": "LegL", "property": "rotation", "interpolation": "linear",
//                   "keys": [[0, [25, 0, 0]], [0.5, [-25, 0, 0]], [1, [25, 0, 0]]] } ],
//     "floats": [ { "name": "Lean", "keys": [[0, 0], [1, 1]] } ],
//     "events": [ { "time": 0.5, "function": "Footstep", "argument": "Left" } ] }
//
// "property" is "position", "rotation" or "scale"; rotation keys are Euler degrees [x, y, z] (as in
// scene files) or a quaternion [x, y, z, w]; "interpolation" is "linear" (default) or "step".
// "length" defaults to the last key time. Keys must come in increasing time order. Curves on the
// empty path move the animated object itself: on a controller with apply-root-motion they are its
// root motion (see AnimationController).
//
// Clips can also be built in code:
//   auto clip = std::make_shared<anim::AnimationClip>("Wave");
//   clip->rotation("ArmR", {{0, {0, 0, 0}}, {0.5f, {0, 0, 90}}, {1, {0, 0, 0}}}).setLoop(true);
//   clip->event(0.5f, "Waved");
//   clip->finish();
class AnimationClip {
public:
    static constexpr int formatVersion = 1;

    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // Seconds; at least a tiny positive length once finished.
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<TransformCurve>& curves() const { return curves_; }
    const std::vector<FloatCurve>& floats() const { return floats_; }
    // Sorted by time.
    const std::vector<ClipEvent>& events() const { return events_; }
    // Index of the curve on the object itself with this property, or -1.
    int rootCurve(CurveProperty property) const;

    // Building in code. Keys are (time, value); rotations as Euler degrees.
    using Keys3 = std::initializer_list<std::pair<float, engine::Vector3>>;
    AnimationClip& position(std::string path, Keys3 keys, Interpolation i = Interpolation::Linear);
    AnimationClip& rotation(std::string path, Keys3 eulerKeys, Interpolation i = Interpolation::Linear);
    AnimationClip& scale(std::string path, Keys3 keys, Interpolation i = Interpolation::Linear);
    AnimationClip& curve(TransformCurve curve);
    AnimationClip& floatCurve(std::string name, std::initializer_list<std::pair<float, float>> keys,
                              Interpolation i = Interpolation::Linear);
    AnimationClip& event(float time, std::string function, engine::Value argument = {});
    AnimationClip& setLength(float seconds);
    AnimationClip& setLoop(bool loop);
    // Sorts the events, keeps rotation keys on one hemisphere and fixes the length; call once the
    // curves are in. Clips read from JSON come finished.
    AnimationClip& finish();

    // Seconds into the clip for a playback time: wrapped when looping, else clamped to [0, length].
    float wrap(float time) const;
    // Calls f(event) for each event passed going from `from` to `to` seconds of playback time
    // (unwrapped: looping clips pass their events once per cycle, at most four cycles a call).
    // Events at exactly `from` count only when `includeFrom` is set (the first tick of a playback).
    template <class F> void forEachEvent(float from, float to, bool includeFrom, F&& f) const;

    // Reads a clip from its JSON; null with every problem in `errors` ("file: place: message").
    static std::shared_ptr<AnimationClip> fromJson(const nlohmann::json& json, const std::string& name,
                                                   const std::string& file, std::vector<std::string>& errors);

private:
    std::string name_;
    float length_ = 0;
    bool lengthSet_ = false;
    bool loop_ = false;
    std::vector<TransformCurve> curves_;
    std::vector<FloatCurve> floats_;
    std::vector<ClipEvent> events_;
    int rootPosition_ = -1;
    int rootRotation_ = -1;
};

template <class F> void AnimationClip::forEachEvent(float from, float to, bool includeFrom, F&& f) const {
    if (events_.empty() || to < from) return;
    auto passed = [&](float t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (!loop_) {
        for (const ClipEvent& e : events_)
            if (passed(e.time)) f(e);
        return;
    }
    const float first = std::floor(from / length_);
    for (int cycle = 0; cycle < 4; ++cycle) {
        const float base = (first + static_cast<float>(cycle)) * length_;
        if (base > to) break;
        for (const ClipEvent& e : events_)
            if (passed(base + e.time)) f(e);
    }
}

} // namespace anim
