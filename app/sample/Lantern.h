#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

namespace app {

// A lamp the sample scene's event lights: logs when lit, and how many times.
class Lantern : public engine::Behaviour {
public:
    int timesLit = 0;
    void Light(int brightness);
    static void describe(engine::TypeBuilder<Lantern>& t);
};

} // namespace app
