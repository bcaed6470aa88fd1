#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/packages/vcam/BlendProvider.h"
#include "platform/packages/vcam/Lens.h"

#include <memory>
#include <vector>

namespace render {
class Camera;
}

namespace vcam {

class VirtualCamera;

// The scene's camera core: it keeps the live virtual cameras and, once a frame after everything else
// has moved, puts the output camera (the render camera the window draws from) where they say.
//
// - The live camera of highest priority is shown; ties go to the one that joined last.
// - When the shown camera changes, the output blends from where it was to the new camera over
//   `defaultBlendTime` seconds of game time, eased in and out (position, rotation and lens); between
//   two views with a level horizon the picture keeps it level while it turns.
// - A camera added with a blend provider is shown through the provider's answers until the provider
//   reports complete; then the core shows its live camera of highest priority. When the view it
//   started from and the camera added both have a level horizon, the provider's orientation is shown
//   with its roll taken out (its heading and pitch as answered).
// - With no live camera and no blend running the core leaves the output alone, so whatever else
//   moves that camera (the third-person camera) has it; the output's own lens is given back then.
//   Removing the last camera with a blend glides back to where that other mover holds the camera.
class CameraCore : public engine::Behaviour {
public:
    // After every camera and character of the frame has moved.
    static constexpr int executionOrder = 10000;

    float defaultBlendTime = 2;
    // The camera it drives; empty: the render camera on the core's own object (without one the core
    // moves its own object).
    engine::Ref<render::Camera> outputCamera;

    // The scene's core: the one alive, else one added to the object of the main camera (or to a new
    // "Camera Core" object when there is no camera at all). Null only without a running engine.
    static CameraCore* find();
    // The core alive, or null; never creates one.
    static CameraCore* existing();

    // Adds `camera` (or moves it to the latest joined, when already live) with an automatic blend.
    void addCamera(VirtualCamera& camera);
    // Adds `camera` with an explicit blend: the output follows `provider` until it is complete.
    void addCamera(VirtualCamera& camera, std::shared_ptr<BlendProvider> provider);
    // Takes `camera` out: with `blend`, the output blends to the next camera (or back to the output's
    // own mover); without, it cuts. Removing a camera that is not live does nothing.
    void removeCamera(VirtualCamera& camera, bool blend);

    bool isLive(const VirtualCamera& camera) const;
    std::size_t liveCount() const;
    // The live camera of highest priority, or null.
    VirtualCamera* activeCamera() const;
    // Whether the output followed the core in the last frame.
    bool isDriving() const { return driving_; }
    // An automatic or custom blend is under way.
    bool isBlending() const;
    // The eased weight of the running automatic blend (1 when none runs).
    float blendWeight() const { return blendWeight_; }
    const BlendProvider* provider() const { return provider_.get(); }

    // The output camera: the set one, else the one on the core's object; may be null.
    render::Camera* output() const;
    // The lens of the output camera now.
    Lens outputLens() const;

    void awake() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

    static void describe(engine::TypeBuilder<CameraCore>& t);

private:
    struct Pose {
        engine::Vector3 position{0};
        engine::Quaternion rotation{1, 0, 0, 0};
        Lens lens;
    };
    struct AutoBlend {
        Pose from;
        double start = 0;
        float duration = 0;
    };

    engine::Transform& outputTransform() const;
    Pose cameraPose(const VirtualCamera& camera) const;
    // Where the output is now: the last pose the core gave it, or the output's own pose when idle.
    Pose currentPose() const;
    // Where the output's own mover holds it (the output's transform before the core writes it).
    Pose basePose() const;
    void startAutoBlend(VirtualCamera* to);
    void pruneDeadCameras();
    void write(const Pose& pose);
    void release();

    static inline engine::Ref<CameraCore> instance_;
    std::vector<engine::Ref<VirtualCamera>> live_;
    engine::Ref<VirtualCamera> target_;
    std::unique_ptr<AutoBlend> blend_;
    std::shared_ptr<BlendProvider> provider_;
    Pose last_;
    Lens baseLens_;
    bool providerLevel_ = false;
    bool driving_ = false;
    float blendWeight_ = 1;
};

} // namespace vcam
