#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <string>
#include <vector>

// Drives an actor's animation controller for a cutscene: cross-fades the controller's layers into
// named states (entry L of Animation_Name for layer L), sets and clears its bools, and resets it.
// Reached through the cutscene states' scene events, or acting by itself when its object turns on.
class CutsceneActivity : public engine::Behaviour {
public:
    // State names, entry L for layer L.
    std::vector<std::string> Animation_Name;
    // The controller on the same object, found when the component is created.
    engine::Ref<anim::AnimationController> anim;
    // Cross-fade all layers when created / every time enabled.
    bool atStart = true;
    bool atOnEnable = false;

    void awake() override;
    void onEnable() override;

    // With a name (not empty): cross-fades layer 0 into it, but only while layer 0 is already in the
    // state of that name. Without one: cross-fades all layers, but only while layer 0 is in the state
    // named by entry 0 of Animation_Name.
    void PlayAnimation(std::string animationName);
    void SetBool(std::string _name);
    void ResetBool(std::string _name);
    // Rebinds the controller: default states and parameter values.
    void StopAnimation();

    static void describe(engine::TypeBuilder<CutsceneActivity>& t) {
        t.field("Animation_Name", &CutsceneActivity::Animation_Name)
            .field("atStart", &CutsceneActivity::atStart)
            .field("atOnEnable", &CutsceneActivity::atOnEnable)
            .method("PlayAnimation", &CutsceneActivity::PlayAnimation)
            .method("SetBool", &CutsceneActivity::SetBool)
            .method("ResetBool", &CutsceneActivity::ResetBool)
            .method("StopAnimation", &CutsceneActivity::StopAnimation);
    }

private:
    void crossFadeAllLayers();
};
