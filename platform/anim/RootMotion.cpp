/*
 * Turns a clip's root curves into relative movement and blends such movements by weight.
 * rootMotionBetween splits playback time into stretches that each lie inside one cycle, samples
 * both ends and chains the differences. RootMotionSum then gathers weighted deltas through add and
 * addStill, and result reads the blend without resetting it.
 */
#include "platform/anim/RootMotion.h"

#include <cmath>

namespace anim {

namespace {

struct RootSample {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
};

RootSample sampleRoot(const AnimationClip& clip, int positionCurve, int rotationCurve, float time) {
    RootSample s;
    if (positionCurve >= 0) {
        engine::Vector4 v = clip.curves()[static_cast<std::size_t>(positionCurve)].sample(time);
        s.position = {v.x, v.y, v.z};
    }
    if (rotationCurve >= 0) {
        engine::Vector4 v = clip.curves()[static_cast<std::size_t>(rotationCurve)].sample(time);
        s.rotation = engine::Quaternion(v.w, v.x, v.y, v.z);
    }
    return s;
}

// Appends the stretch a..b (clip seconds, inside one cycle) to the running delta.
void appendStretch(const AnimationClip& clip, int pc, int rc, float a, float b, RootMotionDelta& total) {
    const RootSample sa = sampleRoot(clip, pc, rc, a);
    const RootSample sb = sampleRoot(clip, pc, rc, b);
    const engine::Quaternion inverseA = glm::inverse(sa.rotation);
    // The step is first taken into the root's frame at a, then turned by what has accumulated, so
    // chained stretches stay in the frame of the first one.
    total.position += total.rotation * (inverseA * (sb.position - sa.position));
    total.rotation = glm::normalize(total.rotation * (inverseA * sb.rotation));
}

} // namespace

RootMotionDelta rootMotionBetween(const AnimationClip& clip, float from, float to) {
    RootMotionDelta total;
    const int pc = clip.rootCurve(CurveProperty::Position);
    const int rc = clip.rootCurve(CurveProperty::Rotation);
    if ((pc < 0 && rc < 0) || from == to) return total;
    if (to < from) {
        RootMotionDelta forward = rootMotionBetween(clip, to, from);
        total.rotation = glm::inverse(forward.rotation);
        // The forward offset is in the frame at `to`; the inverse turn re-expresses its negative
        // in the frame at `from`.
        total.position = total.rotation * -forward.position;
        return total;
    }
    const float len = clip.length();
    if (!clip.loop()) {
        appendStretch(clip, pc, rc, clip.wrap(from), clip.wrap(to), total);
        return total;
    }
    float cycle = std::floor(from / len);
    float a = from - cycle * len;
    // With length 1, 0.75 to 2.25 gives 0.75..1, 0..1 and 0..0.25. Five passes fit four whole
    // cycles begun mid-cycle; later time is dropped.
    for (int i = 0; i < 5 && cycle * len < to; ++i, cycle += 1) {
        const float end = to - cycle * len;
        const float b = end < len ? end : len;
        appendStretch(clip, pc, rc, a, b, total);
        a = 0;
        if (end <= len) break;
    }
    return total;
}

void RootMotionSum::add(const RootMotionDelta& d, float weight) {
    if (weight <= 0) return;
    position_ += d.position * weight;
    engine::Vector4 q(d.rotation.x, d.rotation.y, d.rotation.z, d.rotation.w);
    // q and -q are the same rotation; without matching signs, similar turns would cancel in the
    // sum.
    if (glm::dot(rotation_, q) < 0) q = -q;
    rotation_ += q * weight;
    moving_ = true;
}

RootMotionDelta RootMotionSum::result() const {
    RootMotionDelta r;
    if (!moving_) return r;
    r.position = position_;
    // Standing-still weight pulls the turn toward none.
    engine::Vector4 q = rotation_;
    const engine::Vector4 identity(0, 0, 0, 1);
    // A 90 degree turn at weight 0.5 with 0.5 still comes out as 45 degrees. Position needs no
    // such step, being already scaled by its weights.
    q += (glm::dot(q, identity) < 0 ? -identity : identity) * still_;
    if (glm::length(q) > 1e-6f) {
        q = glm::normalize(q);
        r.rotation = engine::Quaternion(q.w, q.x, q.y, q.z);
    }
    return r;
}

} // namespace anim
