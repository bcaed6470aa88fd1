#pragma once

namespace physics {

// How a push is applied to a body.
enum class ForceMode {
    Force,          // a force over the next fixed step (newtons); depends on mass
    Acceleration,   // an acceleration over the next fixed step; ignores mass
    Impulse,        // an instant change of momentum; depends on mass
    VelocityChange, // an instant change of velocity; ignores mass
};

} // namespace physics
