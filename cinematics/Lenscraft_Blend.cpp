/*
 * Plays a list of states as a chain of camera blends, one state at a time. openState builds a new
 * blend provider for the pair lastCamera and currentCamera and hands it to the camera core; update
 * then moves its weights each frame and calls FinalizeBlend once blend, stay time and captions are
 * all done. FinalizeBlend picks the successor and goes through StartBlend back to openState, or
 * raises OnCompleted. A null mActiveBlend means nothing is running, and update does nothing.
 */
#include "cinematics/Lenscraft_Blend.h"

#include "cinematics/CaptionTyping.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/packages/vcam/CameraCore.h"
#include "platform/packages/vcam/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

namespace {

double now() {
    return engine::time().time();
}

// An unassigned reference is skipped, so a scene may leave out panels it does not have.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

} // namespace

// state() does not check its index, so callers ask here first. With three states, 0 to 2 pass
// while -1 and 3 fail; an empty list rejects every index.
bool Lenscraft_Blend::validState(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < SceneStates.size();
}

void Lenscraft_Blend::onEnable() {
    if (SceneStates.empty()) {
        engine::Log::logError("Lenscraft_Blend: '" + gameObject().path() + "' has no states");
        return;
    }
    // The real camera is placed at state 0's virtual camera whatever currentCamera holds, before
    // any blend is opened.
    if (cutSceneCamera && state(0).m_Camera) {
        const vcam::VirtualCamera& first = *state(0).m_Camera;
        cutSceneCamera->transform().setPositionAndRotation(first.cameraPosition(), first.cameraOrientation());
    }
    for (CutSceneState& s : SceneStates) {
        if (!s.m_Camera) continue;
        // Cleared before the object is activated, because this class adds the cameras to the core
        // itself, one state at a time.
        s.m_Camera->joinCoreOnEnable = false;
        s.m_Camera->gameObject().setActive(true);
    }
    if (!validState(lastCamera) || !validState(currentCamera)) return;
    m_CameraFrom = state(lastCamera).m_Camera;
    m_CameraTo = state(currentCamera).m_Camera;
    vcam::CameraCore* core = vcam::CameraCore::find();
    // Has to be set before openState below, which reaches the core through this reference.
    mCoreAssociatedWith = core;
    if (core && m_CameraFrom) core->addCamera(*m_CameraFrom);
    if (AtEnable) {
        // Makes both ends of the first blend the same camera, since there is no earlier state to
        // come from.
        lastCamera = currentCamera;
        openState();
        StartCutScene();
    }
}

// Opens the first state only if onEnable has not already done so for AtEnable. Panels and captions
// are left to StartCutScene.
void Lenscraft_Blend::start() {
    if (AtStart && !AtEnable && validState(currentCamera)) {
        lastCamera = currentCamera;
        openState();
    }
}

// Needs valid lastCamera and currentCamera; onEnable, start and StartBlend check before they call.
// A missing camera or core is only logged: the provider exists all the same, so update still times
// the state and OnStart still fires.
void Lenscraft_Blend::openState() {
    m_CameraFrom = state(lastCamera).m_Camera;
    m_CameraTo = state(currentCamera).m_Camera;
    mActiveBlend = std::make_shared<CustomBlendProvider>(m_CameraFrom.get(), m_CameraTo.get());
    if (vcam::CameraCore* core = mCoreAssociatedWith.get(); core && m_CameraTo)
        core->addCamera(*m_CameraTo, mActiveBlend);
    else
        engine::Log::logWarning("Lenscraft_Blend: '" + gameObject().path() + "' state " +
                                std::to_string(currentCamera) +
                                " has no camera or no camera core to show it");
    state(currentCamera).OnStart.invoke();
}

// StartBlend calls this for every later state too, because it is also what starts that state's
// captions. Calling it in the middle of a state types them again from the beginning.
void Lenscraft_Blend::StartCutScene() {
    setActive(controlsPanel, false);
    setActive(miniMapCanvas, false);
    setActive(hudPanel, false);
    setActive(cutScenePanel, true);
    if (cutSceneCamera) {
        if (auto* camera = cutSceneCamera->getComponent<render::Camera>()) camera->setEnabled(true);
        cutSceneCamera->setActive(true);
    }
    if (validState(currentCamera)) StartSceneState(state(currentCamera));
}

// FinalizeBlend does not call this when the cutscene ends; it only raises OnCompleted, so the
// interface comes back when something calls this method.
void Lenscraft_Blend::FinishCutScene() {
    setActive(controlsPanel, true);
    setActive(miniMapCanvas, true);
    setActive(hudPanel, true);
    setActive(cutScenePanel, false);
    if (cutSceneCamera) {
        if (auto* camera = cutSceneCamera->getComponent<render::Camera>()) camera->setEnabled(false);
        cutSceneCamera->setActive(false);
    }
}

// `s` only decides whether there is anything to type. ShowStateText reads the state at
// currentCamera, so `s` must be that state.
void Lenscraft_Blend::StartSceneState(CutSceneState& s) {
    if (s.texts.empty()) {
        // Nothing to type: the captions are done, so the stay time alone decides when to move on.
        textComplete = true;
        return;
    }
    // Ends a routine still typing, so that two never write to cutSceneText at once.
    stopRoutine(captionRoutine_);
    captionRoutine_ = startRoutine(ShowStateText());
}

// textComplete is set only after the awaited typing has ended. A routine stopped earlier leaves it
// unchanged.
engine::Routine Lenscraft_Blend::ShowStateText() {
    co_await Zell::CutScene::TypeCaptions(state(currentCamera).texts, cutSceneText, {});
    textComplete = true;
}

void Lenscraft_Blend::update() {
    // stop freezes the weights as well, while pause below only holds back the move to the next
    // state: under pause the blend and the stay time run on.
    if (!mActiveBlend || stop) return;
    CustomBlendProvider& blend = *mActiveBlend;
    const CutSceneState& s = state(currentCamera);
    if (!blendComplete) {
        // The share of the blend done so far: with a blend time of 2, 0.5 after the start gives
        // 0.25, so the weights are 0.75 and 0.25. The times are subtracted as doubles and narrowed
        // afterwards, which keeps small steps exact late in a long session.
        const float t = s.m_BlendTime <= 0 ? 1.0f : static_cast<float>((now() - mBlendStart) / s.m_BlendTime);
        blendProgress = t;
        blend.FromCamWeight = 1 - t;
        blend.ToCamWeight = t;
        // Moved forward on each blending frame, so it ends up holding the time of the frame that
        // completed the blend, and the stay is counted from there.
        mWaitStart = now();
    }
    // Read from the current provider on each frame rather than kept, so a new provider with a
    // weight below 1 turns the flag off again after a state change.
    blendComplete = blend.fromToWeight() >= 1;
    if (blendComplete && now() - mWaitStart >= s.m_StayTime && !pause && s.CanTransit && textComplete)
        FinalizeBlend();
}

void Lenscraft_Blend::FinalizeBlend() {
    if (!validState(currentCamera)) return;
    CutSceneState& s = state(currentCamera);
    // Raised before the successor is chosen, so a listener can still set ChangePath for this very
    // transition.
    s.OnEnd.invoke();
    if (vcam::CameraCore* core = mCoreAssociatedWith.get(); core && m_CameraFrom)
        core->removeCamera(*m_CameraFrom, false);
    // Marked before the pointer is dropped, as another holder of the shared provider may still
    // look at it.
    if (mActiveBlend) mActiveBlend->IsComplete = true;
    mActiveBlend.reset();
    textComplete = false;
    lastCamera = currentCamera;
    // With _state_Orignal 2 and _state_Changed 4, a set ChangePath leads to 4. Both default to 0,
    // so a state without a successor ends the cutscene.
    currentCamera = s.ChangePath ? s._state_Changed : s._state_Orignal;
    if (currentCamera >= 1) {
        StartBlend();
    } else {
        CutsceneComplete = true;
        OnCompleted.invoke();
    }
}

void Lenscraft_Blend::StartBlend() {
    mBlendStart = now();
    if (!validState(currentCamera)) {
        engine::Log::logWarning("Lenscraft_Blend: '" + gameObject().path() + "' has no state " +
                                std::to_string(currentCamera) + "; the cutscene stands still");
        // FinalizeBlend has already dropped the provider, so update stays idle after this return.
        return;
    }
    openState();
    StartCutScene();
}

// Every state's camera is removed, not just the current pair, and this must happen while the core
// reference is still held.
void Lenscraft_Blend::onDisable() {
    if (vcam::CameraCore* core = mCoreAssociatedWith.get())
        for (CutSceneState& s : SceneStates)
            if (s.m_Camera) core->removeCamera(*s.m_Camera, false);
    mCoreAssociatedWith.reset();
    Reset();
}

// Returns to state 0 and clears stop, which Resume does not do. Dropping the provider leaves
// update idle until a state is opened again.
void Lenscraft_Blend::Reset() {
    currentCamera = 0;
    lastCamera = 0;
    if (mActiveBlend) mActiveBlend->IsComplete = true;
    mActiveBlend.reset();
    blendComplete = false;
    stop = false;
    pause = false;
    mBlendStart = 0;
    mWaitStart = 0;
    for (CutSceneState& s : SceneStates)
        s.ChangePath = false;
}

void Lenscraft_Blend::CutSceneState::describe(engine::TypeBuilder<CutSceneState>& t) {
    t.field("m_BlendTime", &CutSceneState::m_BlendTime)
        .field("m_StayTime", &CutSceneState::m_StayTime)
        .field("m_Camera", &CutSceneState::m_Camera)
        .field("ChangePath", &CutSceneState::ChangePath)
        .field("_state_Orignal", &CutSceneState::_state_Orignal)
        .field("_state_Changed", &CutSceneState::_state_Changed)
        .field("CanTransit", &CutSceneState::CanTransit)
        .field("texts", &CutSceneState::texts)
        .field("OnStart", &CutSceneState::OnStart)
        .field("OnEnd", &CutSceneState::OnEnd);
}

// Scene data and callers use these names. Timers, the provider and the stop and pause flags are
// run-time state and are not listed.
void Lenscraft_Blend::describe(engine::TypeBuilder<Lenscraft_Blend>& t) {
    t.field("controlsPanel", &Lenscraft_Blend::controlsPanel)
        .field("hudPanel", &Lenscraft_Blend::hudPanel)
        .field("miniMapCanvas", &Lenscraft_Blend::miniMapCanvas)
        .field("cutScenePanel", &Lenscraft_Blend::cutScenePanel)
        .field("cutSceneCamera", &Lenscraft_Blend::cutSceneCamera)
        .field("cutSceneText", &Lenscraft_Blend::cutSceneText)
        .field("AtStart", &Lenscraft_Blend::AtStart)
        .field("AtEnable", &Lenscraft_Blend::AtEnable)
        .field("currentCamera", &Lenscraft_Blend::currentCamera)
        .field("lastCamera", &Lenscraft_Blend::lastCamera)
        .field("CutsceneComplete", &Lenscraft_Blend::CutsceneComplete)
        .field("SceneStates", &Lenscraft_Blend::SceneStates)
        .field("OnCompleted", &Lenscraft_Blend::OnCompleted)
        .method("StartCutScene", &Lenscraft_Blend::StartCutScene)
        .method("FinishCutScene", &Lenscraft_Blend::FinishCutScene)
        .method("StartBlend", &Lenscraft_Blend::StartBlend)
        .method("FinalizeBlend", &Lenscraft_Blend::FinalizeBlend)
        .method("Reset", &Lenscraft_Blend::Reset)
        .method("Pause", &Lenscraft_Blend::Pause)
        .method("Resume", &Lenscraft_Blend::Resume)
        .method("Stop", &Lenscraft_Blend::Stop);
}
