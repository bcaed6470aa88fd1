#pragma once

#include "platform/anim/AnimationController.h"
#include "platform/engine/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace character {

// The animator parameters a character keeps ("InputVertical", "IsAiming", "WeaponAction", …): every
// value written is remembered here, so the controller can damp floats toward a target and tests can
// read them back, and is handed on to the animation controller of the character's object when it
// has one.
class AnimatorParameters {
public:
    // Looks for the animation controller on `owner` (or its children); without one the values are
    // only remembered.
    void bind(engine::GameObject& owner);
    bool hasController() const { return static_cast<bool>(controller_); }

    void setFloat(std::string_view name, float value);
    // Moves the float toward `target` as a critically damped follow with `dampTime` seconds.
    void setFloat(std::string_view name, float target, float dampTime, float deltaTime);
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setLayerWeight(std::string_view layer, float weight);

    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;
    // How many times the trigger was set since the start (tests and effects).
    int triggerCount(std::string_view name) const;
    float layerWeight(std::string_view layer) const;
    // Whether the controller's current state (on any layer) carries `tag`; false without controller.
    bool currentStateHasTag(std::string_view tag) const;
    // How many values have been written, for tests that pin when parameters change.
    long writes() const { return writes_; }

private:
    struct Entry {
        std::string name;
        float value = 0;
        int triggers = 0;
    };
    Entry& entry(std::vector<Entry>& list, std::string_view name);
    const Entry* find(const std::vector<Entry>& list, std::string_view name) const;

    std::vector<Entry> values_;
    std::vector<Entry> layers_;
    anim::AnimationController* live(std::string_view parameter) const;

    engine::Ref<anim::AnimationController> controller_;
    long writes_ = 0;
};

} // namespace character
