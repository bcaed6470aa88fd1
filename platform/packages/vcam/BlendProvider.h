#pragma once

#include "platform/engine/Math.h"
#include "platform/packages/vcam/Lens.h"

namespace vcam {

// How a blend's weight is shaped over its time.
enum class BlendCurve { None, Linear, EaseInOut };

// A blend whose answers someone other than the camera core decides. While it is not complete the
// core takes the output camera's position, orientation and lens from it and calls `advance` once a
// frame; once it reports complete the core drops it and shows its live camera of highest priority.
class BlendProvider {
public:
    virtual ~BlendProvider() = default;

    virtual engine::Vector3 blendPosition() const = 0;
    virtual engine::Quaternion blendOrientation() const = 0;
    // The shaping the provider applies itself; None when its weight is used as it stands.
    virtual BlendCurve blendCurve() const { return BlendCurve::None; }
    virtual Lens lens() const = 0;
    // How far the blend has gone from its first camera to its second, 0–1.
    virtual float fromToWeight() const = 0;
    virtual bool isComplete() const = 0;
    // The blend's length in seconds; below 0 when the provider's owner decides when it ends.
    virtual float blendPeriod() const { return -1; }
    // Called by the core once a frame with the frame's game time.
    virtual void advance(float /*deltaTime*/) {}
};

} // namespace vcam
