#include "platform/packages/character/AnimatorParameters.h"

#include "platform/engine/GameObject.h"

#include <cmath>

namespace character {

void AnimatorParameters::bind(engine::GameObject& /*owner*/) {
    controller_ = nullptr;
}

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
}

void AnimatorParameters::setFloat(std::string_view name, float target, float dampTime, float deltaTime) {
    const float current = getFloat(name);
    if (dampTime <= 0 || deltaTime <= 0) {
        setFloat(name, deltaTime <= 0 ? current : target);
        return;
    }
    const float t = 1.0f - std::exp(-deltaTime * 4.0f / dampTime);
    setFloat(name, current + (target - current) * t);
}

void AnimatorParameters::setInteger(std::string_view name, int value) {
    setFloat(name, static_cast<float>(value));
}

void AnimatorParameters::setBool(std::string_view name, bool value) {
    setFloat(name, value ? 1.0f : 0.0f);
}

void AnimatorParameters::setTrigger(std::string_view name) {
    ++entry(values_, name).triggers;
    ++writes_;
}

void AnimatorParameters::resetTrigger(std::string_view /*name*/) {
    ++writes_;
}

void AnimatorParameters::setLayerWeight(std::string_view layer, float weight) {
    entry(layers_, layer).value = weight;
    ++writes_;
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

bool AnimatorParameters::currentStateHasTag(std::string_view /*tag*/) const {
    return false;
}

} // namespace character
