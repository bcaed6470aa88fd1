#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

#include <string>

namespace timecontrol {

// Put on an object whose behaviours should run on a named clock: they read this frame's delta and
// time scale here instead of the engine's. Without a clock of that key it hands out the engine's
// scaled delta.
class Timeline : public engine::Behaviour {
public:
    std::string clockKey = "Global";

    float deltaTime() const;
    float timeScale() const;

    static void describe(engine::TypeBuilder<Timeline>& t);
};

} // namespace timecontrol
