#pragma once

#include "cinematics/CustomBlendProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"

#include <memory>

namespace vcam {
class CameraCore;
class VirtualCamera;
} // namespace vcam

// A developer window ("Custom Blend Controller") for trying the camera-blend cutscene's blend between
// two cameras: Start Blend glides the view from the first camera to the second over m_BlendTime
// seconds of game time, Cancel Blend ends a blend at once; each finished blend swaps the cameras, so
// the next one goes back.
class CustomBlendRoutine : public engine::Behaviour {
public:
    static constexpr int WindowId = 45257;

    engine::Ref<vcam::VirtualCamera> m_CameraFrom;
    engine::Ref<vcam::VirtualCamera> m_CameraTo;
    // Must be above 0; a length of 0 or less finishes the blend in its first frame.
    float m_BlendTime = 2;
    std::shared_ptr<CustomBlendProvider> mActiveBlend;
    engine::Ref<vcam::CameraCore> mCoreAssociatedWith;
    double mBlendStart = 0;

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onGUI() override;

    void StartBlend();
    void FinalizeBlend();

    static void describe(engine::TypeBuilder<CustomBlendRoutine>& t);
};
