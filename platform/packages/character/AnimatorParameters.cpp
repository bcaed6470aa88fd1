/*
 * Keeps its own copy of every animation parameter and layer weight that is set, and passes each
 * write on to a bound controller when that controller can take it. Values are read back from the
 * copy, so they work without a controller or with one that lacks the parameter; only state tags
 * are asked of the controller itself. Each setter records first, counts the write in writes_ and
 * then forwards.
 */
#include "platform/packages/character/AnimatorParameters.h"

#include "platform/anim/AnimationController.h"
#include "platform/engine/GameObject.h"

#include <cmath>

namespace character {

// Values set before binding are kept but not sent to the newly found controller.
void AnimatorParameters::bind(engine::GameObject& owner) {
    controller_ = owner.getComponentInChildren<anim::AnimationController>(true);
}

// An empty name skips the parameter check, for callers that need only the controller.
anim::AnimationController* AnimatorParameters::live(std::string_view parameter) const {
    anim::AnimationController* c = controller_.get();
    if (!c || (!parameter.empty() && !c->hasParameter(parameter))) return nullptr;
    return c;
}

// Adds a missing entry at the end, so the returned reference holds only until the next addition to
// the same list.
AnimatorParameters::Entry& AnimatorParameters::entry(std::vector<Entry>& list, std::string_view name) {
    for (Entry& e : list)
        if (e.name == name) return e;
    list.push_back(Entry{std::string(name)});
    return list.back();
}

const AnimatorParameters::Entry* AnimatorParameters::find(const std::vector<Entry>& list,
                                                          std::string_view name) const {
    for (const Entry& e : list)
        if (e.name == name) return &e;
    return nullptr;
}

void AnimatorParameters::setFloat(std::string_view name, float value) {
    entry(values_, name).value = value;
    ++writes_;
    if (auto* c = live(name)) c->setFloat(name, value);
}

void AnimatorParameters::setFloat(std::string_view name, float target, float dampTime, float deltaTime) {
    const float current = getFloat(name);
    // A zero delta wins over zero damping: the value holds while time stands still, even where it
    // would otherwise jump to the target.
    if (dampTime <= 0 || deltaTime <= 0) {
        setFloat(name, deltaTime <= 0 ? current : target);
        return;
    }
    // Exponential approach, independent of frame rate for a fixed target. With dampTime 0.1 and
    // deltaTime 0.025, t is 1 - e^-1, about 0.63, so 0 moves to 6.3 on the way to 10.
    const float t = 1.0f - std::exp(-deltaTime * 4.0f / dampTime);
    setFloat(name, current + (target - current) * t);
}

void AnimatorParameters::setInteger(std::string_view name, int value) {
    entry(values_, name).value = static_cast<float>(value);
    ++writes_;
    if (auto* c = live(name)) c->setInteger(name, value);
}

void AnimatorParameters::setBool(std::string_view name, bool value) {
    entry(values_, name).value = value ? 1.0f : 0.0f;
    ++writes_;
    if (auto* c = live(name)) c->setBool(name, value);
}

void AnimatorParameters::setTrigger(std::string_view name) {
    ++entry(values_, name).triggers;
    ++writes_;
    if (auto* c = live(name)) c->setTrigger(name);
}

// The count from setTrigger is left alone, so triggerCount tells how often a trigger was set, not
// whether it is pending.
void AnimatorParameters::resetTrigger(std::string_view name) {
    ++writes_;
    if (auto* c = live(name)) c->resetTrigger(name);
}

void AnimatorParameters::setLayerWeight(std::string_view layer, float weight) {
    entry(layers_, layer).value = weight;
    ++writes_;
    // Layer 0 and unknown layers are not forwarded, though the weight is still recorded.
    if (auto* c = live({}))
        if (const int index = c->layerIndex(layer); index > 0) c->setLayerWeight(index, weight);
}

float AnimatorParameters::getFloat(std::string_view name) const {
    const Entry* e = find(values_, name);
    return e ? e->value : 0.0f;
}

int AnimatorParameters::getInteger(std::string_view name) const {
    return static_cast<int>(std::lround(getFloat(name)));
}

bool AnimatorParameters::getBool(std::string_view name) const {
    return getFloat(name) != 0.0f;
}

int AnimatorParameters::triggerCount(std::string_view name) const {
    const Entry* e = find(values_, name);
    return e ? e->triggers : 0;
}

float AnimatorParameters::layerWeight(std::string_view layer) const {
    const Entry* e = find(layers_, layer);
    return e ? e->value : 0.0f;
}

bool AnimatorParameters::currentStateHasTag(std::string_view tag) const {
    const anim::AnimationController* c = live({});
    if (!c) return false;
    for (int layer = 0; layer < c->layerCount(); ++layer)
        if (c->currentStateInfo(layer).isTag(tag)) return true;
    return false;
}

} // namespace character
