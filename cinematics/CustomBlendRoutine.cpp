/*
 * Runs a timed blend between two cameras on the camera core found when the component is enabled.
 * StartBlend creates a provider and passes it to the core with the second camera, update rewrites
 * its weights each frame, and FinalizeBlend takes the first camera off the core. mActiveBlend
 * doubles as the running flag that these methods and the window test.
 */
#include "cinematics/CustomBlendRoutine.h"

#include "platform/engine/Engine.h"
#include "platform/packages/vcam/CameraCore.h"
#include "platform/packages/vcam/VirtualCamera.h"
#include "platform/ui/Overlay.h"

#include <utility>

void CustomBlendRoutine::onEnable() {
    for (const auto& camera : {m_CameraFrom, m_CameraTo}) {
        if (!camera) continue;
        // Cleared before activation, so the flag is already false when the camera's object comes
        // on; the cameras are added to the core explicitly, here and in StartBlend.
        camera->joinCoreOnEnable = false;
        camera->gameObject().setActive(true);
    }
    vcam::CameraCore* core = vcam::CameraCore::find();
    mCoreAssociatedWith = core;
    if (core && m_CameraFrom) core->addCamera(*m_CameraFrom);
}

void CustomBlendRoutine::onDisable() {
    if (vcam::CameraCore* core = mCoreAssociatedWith.get())
        for (const auto& camera : {m_CameraFrom, m_CameraTo})
            if (camera) core->removeCamera(*camera, false);
    mCoreAssociatedWith.reset();
}

void CustomBlendRoutine::update() {
    if (!mActiveBlend) return;
    // With m_BlendTime at 2, half a second gives t = 0.25 and weights 0.75 and 0.25. A late frame
    // can push t past 1, which the check below also takes as finished.
    const float t =
        m_BlendTime <= 0 ? 1.0f : static_cast<float>((engine::time().time() - mBlendStart) / m_BlendTime);
    mActiveBlend->FromCamWeight = 1 - t;
    mActiveBlend->ToCamWeight = t;
    if (mActiveBlend->fromToWeight() >= 1) FinalizeBlend();
}

void CustomBlendRoutine::StartBlend() {
    if (mActiveBlend || !m_CameraFrom || !m_CameraTo) return;
    mBlendStart = engine::time().time();
    mActiveBlend = std::make_shared<CustomBlendProvider>(m_CameraFrom.get(), m_CameraTo.get());
    if (vcam::CameraCore* core = mCoreAssociatedWith.get()) core->addCamera(*m_CameraTo, mActiveBlend);
}

void CustomBlendRoutine::FinalizeBlend() {
    if (!mActiveBlend) return;
    // Must come before the swap, while m_CameraFrom still names the camera being left; afterwards
    // it would remove the one just reached.
    if (vcam::CameraCore* core = mCoreAssociatedWith.get(); core && m_CameraFrom)
        core->removeCamera(*m_CameraFrom, false);
    std::swap(m_CameraFrom, m_CameraTo);
    // Set before the reset drops this object's pointer, so any other holder of the provider sees
    // the blend as complete.
    mActiveBlend->IsComplete = true;
    mActiveBlend.reset();
}

void CustomBlendRoutine::onGUI() {
    ui::Overlay& gui = ui::Overlay::current();
    gui.window(WindowId, {300, 0, 100, 100}, "Custom Blend Controller", [&] {
        if (mActiveBlend) {
            if (gui.button({10, 30, 80, 30}, "Cancel Blend")) FinalizeBlend();
        } else if (gui.button({10, 30, 80, 30}, "Start Blend")) {
            StartBlend();
        }
    });
}

void CustomBlendRoutine::describe(engine::TypeBuilder<CustomBlendRoutine>& t) {
    t.field("m_CameraFrom", &CustomBlendRoutine::m_CameraFrom)
        .field("m_CameraTo", &CustomBlendRoutine::m_CameraTo)
        .field("m_BlendTime", &CustomBlendRoutine::m_BlendTime)
        .method("StartBlend", &CustomBlendRoutine::StartBlend)
        .method("FinalizeBlend", &CustomBlendRoutine::FinalizeBlend);
}
