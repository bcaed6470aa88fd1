#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// A development aid: moves its object along its own axes with the "Horizontal" and "Vertical" axes
// at `speed` units a second.
class Dummy : public engine::Behaviour {
public:
    float speed = 2;

    void update() override;

    static void describe(engine::TypeBuilder<Dummy>& t);
};
