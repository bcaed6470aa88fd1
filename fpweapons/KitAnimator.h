#pragma once

#include "platform/engine/Object.h"

#include <string>

namespace engine {
class GameObject;
}

// The animation state machine on a scene object (the weapons' root, the head), as the first-person
// player drives it: boolean and damped float parameters. Does nothing when the object has none.
class KitAnimator {
public:
    KitAnimator() = default;
    explicit KitAnimator(engine::GameObject* owner);

    bool found() const { return found_; }
    void setBool(const std::string& parameter, bool value);
    // Moves the parameter toward `value` with the state machine's damping.
    void setFloat(const std::string& parameter, float value, float dampTime, float deltaTime);

private:
    engine::Ref<engine::GameObject> owner_;
    bool found_ = false;
};
