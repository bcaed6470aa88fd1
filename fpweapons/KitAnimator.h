#pragma once

#include "platform/engine/Object.h"

#include <string>

namespace engine {
class GameObject;
}
namespace anim {
class AnimationController;
}

// The animation state machine on a scene object (the weapons' root, the head), as the first-person
// player drives it: boolean and damped float parameters. Does nothing when the object has none, or
// when its controller has no such parameter.
class KitAnimator {
public:
    KitAnimator() = default;
    explicit KitAnimator(engine::GameObject* owner);

    bool found() const;
    void setBool(const std::string& parameter, bool value);
    // Moves the parameter toward `value` with the state machine's damping.
    void setFloat(const std::string& parameter, float value, float dampTime, float deltaTime);

private:
    engine::Ref<anim::AnimationController> controller_;
};
