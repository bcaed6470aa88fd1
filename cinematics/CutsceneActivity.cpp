/*
 * Cross-fades an actor's animation layers and passes bool changes on to its controller. The
 * controller is looked up in awake, ahead of the optional first fade, and without one the methods
 * do nothing. One shared step serves awake, onEnable and a PlayAnimation call with an empty name.
 */
#include "cinematics/CutsceneActivity.h"

#include "platform/engine/GameObject.h"

namespace {

constexpr float transitionDuration = 0.1f;

} // namespace

void CutsceneActivity::awake() {
    anim = gameObject().getComponent<anim::AnimationController>();
    if (atStart) crossFadeAllLayers();
}

void CutsceneActivity::onEnable() {
    if (atOnEnable) crossFadeAllLayers();
}

void CutsceneActivity::crossFadeAllLayers() {
    if (!anim) return;
    const int layers = anim->layerCount();
    // Bounded by both counts: three layers with two names fade only layers 0 and 1, and surplus
    // names are ignored.
    for (int layer = 0; layer < layers && layer < static_cast<int>(Animation_Name.size()); ++layer)
        anim->crossFade(Animation_Name[static_cast<std::size_t>(layer)], transitionDuration, layer);
}

void CutsceneActivity::PlayAnimation(std::string animationName) {
    // Layer 0 is queried next, so a controller without layers has to stop here.
    if (!anim || anim->layerCount() == 0) return;
    const anim::StateInfo current = anim->currentStateInfo(0);
    if (!animationName.empty()) {
        if (current.isName(animationName)) anim->crossFade(animationName, transitionDuration, 0);
        return;
    }
    if (!Animation_Name.empty() && current.isName(Animation_Name[0])) crossFadeAllLayers();
}

void CutsceneActivity::SetBool(std::string _name) {
    if (anim) anim->setBool(_name, true);
}

void CutsceneActivity::ResetBool(std::string _name) {
    if (anim) anim->setBool(_name, false);
}

void CutsceneActivity::StopAnimation() {
    if (anim) anim->rebind();
}
