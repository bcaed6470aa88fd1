/*
 * Builds, reads and samples keyframed clips. The builder methods and fromJson() fill the same
 * curve, float and event lists, and finish() then prepares them for playback: it aligns rotation
 * keys, records which curves move the object itself, sorts the events and settles the length.
 * Sampling and wrap() rely on that preparation, so it has to follow the last change to a clip.
 * Reading from JSON gathers as many problems as it can before refusing the clip.
 */
#include "platform/anim/AnimationClip.h"

#include "platform/anim/AssetReader.h"

#include <algorithm>

namespace anim {

namespace {

// Index of the key at or before `time` (times are sorted, at least one key).
inline std::size_t keyBefore(const std::vector<float>& times, float time) {
    // upper_bound finds the first key later than `time`, so the key before it is the wanted one.
    // With keys at 0, 0.5 and 1 and a time of 0.5 it points at index 2, and the result is 1. A
    // time before the first key gives 0.
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return it == times.begin() ? 0 : static_cast<std::size_t>(it - times.begin()) - 1;
}

engine::Vector4 toVector4(const engine::Vector3& v) {
    return {v.x, v.y, v.z, 0};
}

// The quaternion is stored as x, y, z, w, the layout in which an identity rotation is (0, 0, 0,
// 1).
engine::Vector4 eulerToVector4(const engine::Vector3& degrees) {
    engine::Quaternion q = engine::math::euler(degrees);
    return {q.x, q.y, q.z, q.w};
}

} // namespace

engine::Vector4 TransformCurve::sample(float time) const {
    const std::size_t n = times.size();
    // A curve without keys gives a neutral rotation, since a zero quaternion could not be
    // normalised; the other properties give zero.
    if (n == 0) return property == CurveProperty::Rotation ? engine::Vector4(0, 0, 0, 1) : engine::Vector4(0);
    if (time <= times[0]) return values[0];
    // Past both clamps the time lies strictly between the first and last keys, so key i + 1 exists
    // below.
    if (time >= times[n - 1]) return values[n - 1];
    const std::size_t i = keyBefore(times, time);
    if (interpolation == Interpolation::Step) return values[i];
    const float span = times[i + 1] - times[i];
    // The fraction of the way to the next key: between keys at 0.5 and 1, a time of 0.6 gives 0.1
    // / 0.5 = 0.2.
    const float t = span > 0 ? (time - times[i]) / span : 1.0f;
    engine::Vector4 v = values[i] + (values[i + 1] - values[i]) * t;
    // Rotation keys sit on one hemisphere (finish()), so the normalised lerp takes the short way.
    if (property == CurveProperty::Rotation) v = glm::normalize(v);
    return v;
}

// Works like TransformCurve::sample on plain numbers. Keys (0, 0) and (1, 1) read at 0.25 give
// 0.25 when linear and 0 when stepped.
float FloatCurve::sample(float time) const {
    const std::size_t n = times.size();
    if (n == 0) return 0;
    if (time <= times[0]) return values[0];
    if (time >= times[n - 1]) return values[n - 1];
    const std::size_t i = keyBefore(times, time);
    if (interpolation == Interpolation::Step) return values[i];
    const float span = times[i + 1] - times[i];
    const float t = span > 0 ? (time - times[i]) / span : 1.0f;
    return values[i] + (values[i + 1] - values[i]) * t;
}

// Scale has no root index and gives -1. The two stored indexes are set by finish(), so they are
// stale for curves added after it.
int AnimationClip::rootCurve(CurveProperty property) const {
    return property == CurveProperty::Position   ? rootPosition_
           : property == CurveProperty::Rotation ? rootRotation_
                                                 : -1;
}

AnimationClip& AnimationClip::position(std::string path, Keys3 keys, Interpolation i) {
    TransformCurve c{std::move(path), CurveProperty::Position, i, {}, {}};
    for (auto& [t, v] : keys) {
        c.times.push_back(t);
        c.values.push_back(toVector4(v));
    }
    return curve(std::move(c));
}

// Each key is converted to a quaternion on its own, so whole turns between two keys are lost: 0 to
// 360 degrees plays as no rotation. A full spin needs keys in between.
AnimationClip& AnimationClip::rotation(std::string path, Keys3 eulerKeys, Interpolation i) {
    TransformCurve c{std::move(path), CurveProperty::Rotation, i, {}, {}};
    for (auto& [t, v] : eulerKeys) {
        c.times.push_back(t);
        c.values.push_back(eulerToVector4(v));
    }
    return curve(std::move(c));
}

AnimationClip& AnimationClip::scale(std::string path, Keys3 keys, Interpolation i) {
    TransformCurve c{std::move(path), CurveProperty::Scale, i, {}, {}};
    for (auto& [t, v] : keys) {
        c.times.push_back(t);
        c.values.push_back(toVector4(v));
    }
    return curve(std::move(c));
}

// Adds the curve as it stands: neither the key order nor the equal size of times and values is
// checked here, and sample() depends on both.
AnimationClip& AnimationClip::curve(TransformCurve curve) {
    curves_.push_back(std::move(curve));
    return *this;
}

AnimationClip& AnimationClip::floatCurve(std::string name,
                                         std::initializer_list<std::pair<float, float>> keys,
                                         Interpolation i) {
    FloatCurve c{std::move(name), i, {}, {}};
    for (auto& [t, v] : keys) {
        c.times.push_back(t);
        c.values.push_back(v);
    }
    floats_.push_back(std::move(c));
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string function, engine::Value argument) {
    events_.push_back({time, std::move(function), std::move(argument)});
    return *this;
}

// Marks the length as given, so finish() keeps it instead of taking the last key's time. A length
// shorter than the keys cuts playback off there.
AnimationClip& AnimationClip::setLength(float seconds) {
    length_ = seconds;
    lengthSet_ = true;
    return *this;
}

AnimationClip& AnimationClip::setLoop(bool loop) {
    loop_ = loop;
    return *this;
}

// Can be called again after further changes, because the root indexes and a length that was not
// set explicitly are worked out afresh.
AnimationClip& AnimationClip::finish() {
    float last = 0;
    rootPosition_ = rootRotation_ = -1;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        TransformCurve& c = curves_[i];
        if (!c.times.empty()) last = std::max(last, c.times.back());
        // A quaternion and its negative are the same rotation, but blending across the sign would
        // go the long way round. Keys of 0 and 270 degrees about z have a dot product of about
        // -0.71, so the second is negated and the blend turns 90 degrees backwards. Each key is
        // compared with its already corrected predecessor.
        if (c.property == CurveProperty::Rotation)
            for (std::size_t k = 1; k < c.values.size(); ++k)
                if (glm::dot(c.values[k - 1], c.values[k]) < 0) c.values[k] = -c.values[k];
        // When several curves key the object itself with the same property, the first one is
        // recorded.
        if (c.path.empty() && c.property == CurveProperty::Position && rootPosition_ < 0)
            rootPosition_ = static_cast<int>(i);
        if (c.path.empty() && c.property == CurveProperty::Rotation && rootRotation_ < 0)
            rootRotation_ = static_cast<int>(i);
    }
    for (const FloatCurve& f : floats_)
        if (!f.times.empty()) last = std::max(last, f.times.back());
    // A stable sort keeps events with equal times in the order they were added, which is the order
    // they are sent in.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // The derived length covers transform and float keys but not events, so a clip of events alone
    // needs an explicit length.
    if (!lengthSet_) length_ = last;
    // A zero length would make normalised time meaningless; a one-pose clip still plays for a frame.
    if (!(length_ > 1e-4f)) length_ = 1e-4f;
    return *this;
}

// Needs the positive length that finish() ensures, since fmod by zero gives NaN. fmod keeps the
// sign of its input, so in a looping clip of 1 s a time of -0.25 becomes 0.75. At exactly 1 s a
// looping clip is back at 0, while a clamped one stays on its last pose.
float AnimationClip::wrap(float time) const {
    if (loop_) {
        float t = std::fmod(time, length_);
        return t < 0 ? t + length_ : t;
    }
    return time < 0 ? 0 : (time > length_ ? length_ : time);
}

namespace {

// On an unknown word `out` keeps its value. The callers can ignore the result because the reported
// error makes fromJson() refuse the whole clip.
bool readInterpolation(AssetReader& r, const Json& j, Interpolation& out) {
    std::string s = r.text(j, "interpolation", "linear");
    if (s == "linear")
        out = Interpolation::Linear;
    else if (s == "step")
        out = Interpolation::Step;
    else {
        r.error("interpolation", "expected \"linear\" or \"step\", got \"" + s + "\"");
        return false;
    }
    return true;
}

bool numbers(const Json& j, std::size_t minCount, std::size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
    for (const Json& v : j)
        if (!v.is_number()) return false;
    return true;
}

// Checks that key times are numbers in increasing order; false (with errors) otherwise.
bool keyTime(AssetReader& r, const Json& key, std::size_t index, float previous, float& time) {
    const std::string where = "keys[" + std::to_string(index) + "]";
    if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
        r.error(where, "expected [time, value]");
        return false;
    }
    time = key[0].get<float>();
    if (!std::isfinite(time) || time < 0) {
        r.error(where, "key time must be a finite number of seconds, not negative");
        return false;
    }
    // The first key has no predecessor, so it may sit at 0 although `previous` also starts at 0.
    // The comparison uses float values, so two times that round to the same float are refused as
    // not increasing.
    if (index > 0 && time <= previous) {
        r.error(where, "key times must increase (" + std::to_string(time) + " after " +
                           std::to_string(previous) + ")");
        return false;
    }
    return true;
}

// Adds one curve to the clip. A malformed key or property ends the reading early, while a bad path
// or empty key list is reported and reading goes on; in either case the recorded error stops the
// clip from being returned.
void readCurve(AssetReader& r, const Json& j, AnimationClip& clip) {
    if (!r.expectObject(j, "a curve", {"path", "property", "interpolation", "keys"})) return;
    TransformCurve c;
    c.path = r.text(j, "path");
    if (!c.path.empty() && (c.path.front() == '/' || c.path.back() == '/'))
        r.error("path", "a part path has no leading or trailing '/'");
    std::string property = r.text(j, "property");
    if (property == "position")
        c.property = CurveProperty::Position;
    else if (property == "rotation")
        c.property = CurveProperty::Rotation;
    else if (property == "scale")
        c.property = CurveProperty::Scale;
    else {
        r.error("property", "expected \"position\", \"rotation\" or \"scale\", got \"" + property + "\"");
        return;
    }
    readInterpolation(r, j, c.interpolation);
    const Json& keys = r.list(j, "keys");
    if (keys.empty()) r.error("keys", "a curve needs at least one key");
    float previous = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        float time = 0;
        if (!keyTime(r, keys[k], k, previous, time)) return;
        previous = time;
        const Json& v = keys[k][1];
        const bool rotation = c.property == CurveProperty::Rotation;
        if (!numbers(v, 3, rotation ? 4 : 3)) {
            r.error("keys[" + std::to_string(k) + "]",
                    rotation ? "a rotation is Euler degrees [x, y, z] or a quaternion [x, y, z, w]"
                             : "expected a vector [x, y, z]");
            return;
        }
        engine::Vector3 xyz(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
        engine::Vector4 value = !rotation       ? toVector4(xyz)
                                : v.size() == 3 ? eulerToVector4(xyz)
                                                : engine::Vector4(xyz, v[3].get<float>());
        // Hand-written quaternions may have any length, so they are scaled to one: [0, 0, 0, 2]
        // becomes [0, 0, 0, 1]. Normalising divides by the length, hence the test for nearly zero
        // first. Euler keys skip this step.
        if (rotation && v.size() == 4) {
            if (glm::length(value) < 1e-6f) {
                r.error("keys[" + std::to_string(k) + "]", "a quaternion cannot be zero");
                return;
            }
            value = glm::normalize(value);
        }
        c.times.push_back(time);
        c.values.push_back(value);
    }
    clip.curve(std::move(c));
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const nlohmann::json& json, const std::string& name,
                                                       const std::string& file,
                                                       std::vector<std::string>& errors) {
    AssetReader r(file, errors);
    if (!r.expectObject(json, "a clip", {"format", "length", "loop", "curves", "floats", "events"}))
        return nullptr;
    // The type is tested before get<int>(), which throws for a value such as a string. Another
    // format stops the reading at once, since the remaining fields could mean something else.
    if (!json.contains("format") || !json["format"].is_number_integer() ||
        json["format"].get<int>() != formatVersion) {
        r.error("format", "must be " + std::to_string(formatVersion));
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>(name);
    if (json.contains("length")) {
        float length = r.number(json, "length", 0);
        if (!(length > 0)) r.error("length", "a clip length is a positive number of seconds");
        clip->setLength(length);
    }
    clip->setLoop(r.boolean(json, "loop", false));
    const Json& curves = r.list(json, "curves");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        AssetReader::Scope scope(r, "curves[" + std::to_string(i) + "]");
        readCurve(r, curves[i], *clip);
    }
    const Json& floats = r.list(json, "floats");
    for (std::size_t i = 0; i < floats.size(); ++i) {
        AssetReader::Scope scope(r, "floats[" + std::to_string(i) + "]");
        const Json& f = floats[i];
        if (!r.expectObject(f, "a float curve", {"name", "interpolation", "keys"})) continue;
        FloatCurve c;
        c.name = r.text(f, "name");
        if (c.name.empty()) r.error("name", "a float curve needs the name of what it drives");
        readInterpolation(r, f, c.interpolation);
        const Json& keys = r.list(f, "keys");
        if (keys.empty()) r.error("keys", "a curve needs at least one key");
        float previous = 0;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            float time = 0;
            if (!keyTime(r, keys[k], k, previous, time)) break;
            previous = time;
            if (!keys[k][1].is_number()) {
                r.error("keys[" + std::to_string(k) + "]", "expected [time, number]");
                break;
            }
            c.times.push_back(time);
            c.values.push_back(keys[k][1].get<float>());
        }
        // A curve whose keys broke off is still added; it does no harm because the failed() check
        // below discards the clip.
        clip->floats_.push_back(std::move(c));
    }
    const Json& events = r.list(json, "events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        AssetReader::Scope scope(r, "events[" + std::to_string(i) + "]");
        const Json& e = events[i];
        if (!r.expectObject(e, "an event", {"time", "function", "argument"})) continue;
        float time = r.number(e, "time", 0);
        if (time < 0) r.error("time", "an event time is not negative");
        std::string function = r.text(e, "function");
        if (function.empty()) r.error("function", "an event needs the name of the method it calls");
        engine::Value argument;
        // Without an argument the value stays none, and the controller then sends the message
        // without a parameter. Integers are tested before general numbers because is_number() is
        // true for both: 1 arrives as an int and 1.0 as a float.
        if (auto a = e.find("argument"); a != e.end()) {
            if (a->is_boolean())
                argument = engine::Value(a->get<bool>());
            else if (a->is_number_integer())
                argument = engine::Value(a->get<int>());
            else if (a->is_number())
                argument = engine::Value(a->get<float>());
            else if (a->is_string())
                argument = engine::Value(a->get<std::string>());
            else
                r.error("argument", "an event argument is a bool, a number or a string");
        }
        clip->event(time, std::move(function), std::move(argument));
    }
    // Errors are tested before finish(), so only a well-formed clip is prepared.
    if (r.failed()) return nullptr;
    clip->finish();
    // This check has to wait for finish(), which settles the length when the file gives none. The
    // small tolerance accepts an event meant for the very end despite float rounding; one at 1.2 s
    // in a 1 s clip is refused.
    for (const ClipEvent& e : clip->events_)
        if (e.time > clip->length_ + 1e-4f) {
            r.error("events", "an event at " + std::to_string(e.time) + " s lies after the clip's end (" +
                                  std::to_string(clip->length_) + " s)");
            return nullptr;
        }
    return clip;
}

} // namespace anim
