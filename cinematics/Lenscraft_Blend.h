#pragma once

#include "cinematics/CustomBlendProvider.h"
#include "cinematics/StateText.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneEvent.h"

#include <memory>
#include <vector>

namespace ui {
class Text;
}
namespace vcam {
class CameraCore;
class VirtualCamera;
} // namespace vcam

// A cutscene that glides the view through a graph of virtual cameras. Each state is one camera:
// the view blends into it over the state's blend time (weights driven here, through a custom blend
// provider), stays at least the state's stay time after the blend has completed and until the
// state's captions are typed, then moves on to the state's successor (the alternative one when
// ChangePath is set). A successor below 1 ends the cutscene and raises OnCompleted once.
//
// Disabling the component takes its cameras out of the camera core and resets the graph, so the
// next enable starts again from state 0.
class Lenscraft_Blend : public engine::Behaviour {
public:
    using StateText = Zell::CutScene::StateText;

    struct CutSceneState {
        // Length of the blend into this state; 0 or less cuts.
        float m_BlendTime = 0;
        // Least time on this state's camera after its blend has completed.
        float m_StayTime = 0;
        engine::Ref<vcam::VirtualCamera> m_Camera;
        // Take _state_Changed instead of _state_Orignal; cleared for every state on disable.
        bool ChangePath = false;
        int _state_Orignal = 0;
        int _state_Changed = 0;
        // False holds the cutscene on this state.
        bool CanTransit = true;
        std::vector<StateText> texts;
        engine::SceneEvent OnStart;
        engine::SceneEvent OnEnd;

        static void describe(engine::TypeBuilder<CutSceneState>& t);
    };

    engine::Ref<engine::GameObject> controlsPanel;
    engine::Ref<engine::GameObject> hudPanel;
    engine::Ref<engine::GameObject> miniMapCanvas;
    engine::Ref<engine::GameObject> cutScenePanel;
    engine::Ref<engine::GameObject> cutSceneCamera;
    engine::Ref<ui::Text> cutSceneText;
    engine::Ref<vcam::VirtualCamera> m_CameraFrom;
    engine::Ref<vcam::VirtualCamera> m_CameraTo;
    bool AtStart = false;
    bool AtEnable = false;
    int currentCamera = 0;
    int lastCamera = 0;
    bool CutsceneComplete = false;
    std::vector<CutSceneState> SceneStates;
    engine::SceneEvent OnCompleted;
    std::shared_ptr<CustomBlendProvider> mActiveBlend;
    engine::Ref<vcam::CameraCore> mCoreAssociatedWith;
    double mBlendStart = 0;
    double mWaitStart = 0;
    bool stop = false;
    bool pause = false;
    bool blendComplete = false;
    bool textComplete = false;
    float blendProgress = 0;

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // Gameplay interface off, cutscene panel and camera on, then the current state's captions.
    void StartCutScene();
    // Gameplay interface back, cutscene panel and camera off.
    void FinishCutScene();
    // Opens the blend into the state at currentCamera (none past the end of the list), then
    // StartCutScene.
    void StartBlend();
    // Leaves the current state and moves to its successor, or completes the cutscene.
    void FinalizeBlend();
    // Starts the captions of `s` (a state without captions counts as typed at once).
    void StartSceneState(CutSceneState& s);
    void Reset();
    void Pause() { pause = true; }
    void Resume() { pause = false; }
    void Stop() { stop = true; }

    engine::Routine ShowStateText();

    static void describe(engine::TypeBuilder<Lenscraft_Blend>& t);

private:
    bool validState(int index) const;
    CutSceneState& state(int index) { return SceneStates[static_cast<std::size_t>(index)]; }
    // The blend from lastCamera's camera into currentCamera's, then the state's OnStart.
    void openState();

    engine::RoutineHandle captionRoutine_;
};
