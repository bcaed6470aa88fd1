/*
 * Works out a camera view from two cameras and a pair of weights. Position and orientation both
 * take their share from fromToWeight, so they move in step, while the lens ignores the weights.
 */
#include "cinematics/CustomBlendProvider.h"

#include "platform/engine/Math.h"
#include "platform/packages/vcam/CameraCore.h"
#include "platform/packages/vcam/VirtualCamera.h"

CustomBlendProvider::CustomBlendProvider(vcam::VirtualCamera* fromCam, vcam::VirtualCamera* toCam)
    : FromCam(fromCam), ToCam(toCam) {}

float CustomBlendProvider::fromToWeight() const {
    const float total = ToCamWeight + FromCamWeight;
    // Both weights at 0 has no meaningful share; the view stays on the first camera.
    if (total == 0) return 0;
    // The weights need not add up to 1: 0.5 for the first camera and 1.5 for the second give 1.5 /
    // 2 = 0.75.
    return ToCamWeight / total;
}

engine::Vector3 CustomBlendProvider::blendPosition() const {
    const vcam::VirtualCamera* from = FromCam.get();
    const vcam::VirtualCamera* to = ToCam.get();
    // With one camera gone the other is used alone, whatever the weights; with neither, the
    // position is the origin.
    if (!from || !to) return to ? to->cameraPosition() : from ? from->cameraPosition() : engine::Vector3(0);
    // Weights of -0.2 and 1.2 give a share of 1.2, which the clamp holds at the second camera
    // instead of beyond it.
    return glm::mix(from->cameraPosition(), to->cameraPosition(), engine::math::clamp01(fromToWeight()));
}

engine::Quaternion CustomBlendProvider::blendOrientation() const {
    const vcam::VirtualCamera* from = FromCam.get();
    const vcam::VirtualCamera* to = ToCam.get();
    if (!from || !to)
        return to     ? to->cameraOrientation()
               : from ? from->cameraOrientation()
                      : engine::Quaternion(1, 0, 0, 0);
    return engine::math::slerp(from->cameraOrientation(), to->cameraOrientation(),
                               engine::math::clamp01(fromToWeight()));
}

vcam::Lens CustomBlendProvider::lens() const {
    if (const vcam::CameraCore* core = vcam::CameraCore::existing()) return core->outputLens();
    return vcam::Lens{};
}
