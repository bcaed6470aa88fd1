#pragma once

#include "platform/anim/AnimationClip.h"

namespace anim {

// The motion of a clip's root curves over a stretch of playback: the movement expressed in the
// root's own frame at the start of the stretch, and the turn made.
struct RootMotionDelta {
    engine::Vector3 position{0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
};

// From `from` to `to` seconds of unwrapped playback time; looping clips add up their cycles (at most
// four a call), clips that do not loop stop at their ends. Moving backwards gives the reverse motion.
RootMotionDelta rootMotionBetween(const AnimationClip& clip, float from, float to);

// A weighted blend of root motions; stretches without root motion count as standing still.
class RootMotionSum {
public:
    void add(const RootMotionDelta& d, float weight);
    void addStill(float weight) { still_ += weight > 0 ? weight : 0; }
    bool empty() const { return !moving_; }
    RootMotionDelta result() const;

private:
    engine::Vector3 position_{0, 0, 0};
    engine::Vector4 rotation_{0, 0, 0, 0};
    float still_ = 0;
    bool moving_ = false;
};

} // namespace anim
