#pragma once

#include "platform/engine/Object.h"
#include "platform/packages/vcam/BlendProvider.h"

namespace vcam {
class VirtualCamera;
}

// A blend between two virtual cameras whose weights its owner sets each frame: the view sits at
// w = ToCamWeight / (ToCamWeight + FromCamWeight) of the way from FromCam to ToCam (position by
// straight line, orientation by arc, both at w clamped to 0–1); the lens is the output camera's own.
class CustomBlendProvider final : public vcam::BlendProvider {
public:
    CustomBlendProvider(vcam::VirtualCamera* fromCam, vcam::VirtualCamera* toCam);

    engine::Ref<vcam::VirtualCamera> FromCam;
    engine::Ref<vcam::VirtualCamera> ToCam;
    float FromCamWeight = 1;
    float ToCamWeight = 0;
    bool IsComplete = false;

    engine::Vector3 blendPosition() const override;
    engine::Quaternion blendOrientation() const override;
    vcam::BlendCurve blendCurve() const override { return vcam::BlendCurve::None; }
    vcam::Lens lens() const override;
    float fromToWeight() const override;
    bool isComplete() const override { return IsComplete; }
    float blendPeriod() const override { return -1; }
    // The owner drives the weights.
    void advance(float) override {}
};
