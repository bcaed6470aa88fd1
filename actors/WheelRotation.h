#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflection.h"

// Spins a wheel by 10 degrees a frame about its own vertical axis, after animation.
class WheelRotation : public engine::Behaviour {
public:
    void lateUpdate() override { transform().rotate(engine::Vector3(0, -10, 0)); }

    static void describe(engine::TypeBuilder<WheelRotation>&) {}
};
